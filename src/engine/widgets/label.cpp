/*
 * Sets a text into its node's box and draws it, and draws icons and emoji as pictures. The layout
 * is made only when something asks for it: text_layout() keeps the last one with the box size it
 * was made for, and the drawing, the character boxes and the test for cut text all read that copy.
 * A change of text, style or markup goes through Invalidate(), which drops the copy and asks for a
 * new measure and a new drawing. Typing out a text only moves the uncovered share, so the layout
 * stays as it is.
 */
#include "engine/widgets/label.h"

#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/fonts.h"

namespace nook {
namespace {

// How much of the spare width lies to the left of a line.
float ShareOnLeft(TextAlign align) {
  if (align == TextAlign::kCentre) return 0.5f;
  return align == TextAlign::kLeft ? 0 : 1;
}

}  // namespace

Label::Label(std::string text, TextStyle style) : text_(std::move(text)), style_(style) {
  SetColor(style.color);
}

// The typing animation is ended first, or it would go on changing the uncovered share of the new
// text. The same text returns early only when it is fully uncovered, so setting it again halfway
// through typing shows the rest at once.
void Label::SetText(std::string text) {
  typing_.Kill();
  if (text == text_ && uncovered_ == 1) return;
  text_ = std::move(text);
  uncovered_ = 1;
  Invalidate();
}

std::string Label::PlainText() const { return markup_ ? StripMarkup(text_) : text_; }

Tween Label::TypeText(std::string text, float seconds) {
  // Has to come first: SetText() ends any earlier typing and sets the share back to 1, which would
  // undo an uncover(0) made before it.
  SetText(std::move(text));
  const auto uncover = [this](float share) {
    uncovered_ = share;
    Redraw();
  };
  uncover(0);
  typing_ = Animate(0, 1, seconds, uncover).Eased(Ease::kLinear);
  return typing_;
}

void Label::SetStyle(TextStyle style) {
  style_ = style;
  SetColor(style.color);
  Invalidate();
}

void Label::SetMarkup(bool markup) {
  markup_ = markup;
  Invalidate();
}

const TextLayout& Label::text_layout() const {
  const Vec2 room = size();
  // An empty `set_in_` differs from every size, so a reset always leads to a new layout.
  if (set_in_ != room) {
    text_layout_ = SetIn(room);
    set_in_ = room;
  }
  return text_layout_;
}

Rect Label::TextRect() const {
  const Vec2 text_size = text_layout().size;
  // In a box 300 wide, a text 100 wide starts at 100 when centred and at 200 when aligned right.
  return Rect::At((size() - text_size) * Vec2{ShareOnLeft(style_.align), 0.5f}, text_size);
}

Rect Label::CharacterRect(int index) const {
  const TextLayout& set = text_layout();
  const auto& caret = set.carets[std::clamp(index, 0, static_cast<int>(set.carets.size()) - 1)];
  // A negative advance runs to the left of the caret. With -20 the corner moves 20 to the left and
  // the box is 20 wide.
  const Vec2 corner = caret.top + Vec2{std::min(caret.advance, 0.0f), 0};
  return Rect::At(TextRect().origin() + corner, {std::abs(caret.advance), set.line_height});
}

bool Label::IsCut() const {
  return !text_.empty() && (text_layout().broke_word || !Fits(text_layout(), size()));
}

void Label::Draw(Canvas& canvas) const {
  if (uncovered_ >= 1) {
    canvas.DrawText(text_layout(), TextRect().origin(), color());
    return;
  }
  TextLayout part = text_layout();
  // The whole text is laid out and then cut short, so letters already shown don't move as more
  // appear. The count rounds down: 10 glyphs at a share of 0.35 draw 3.
  part.glyphs.resize(static_cast<std::size_t>(part.glyphs.size() * std::max(uncovered_, 0.0f)));
  canvas.DrawText(part, TextRect().origin(), color());
}

Vec2 Label::MeasureContent(float max_width) const {
  // With no limit on the height, only the width can make the text shrink here.
  const Vec2 needed = SetIn({max_width, std::numeric_limits<float>::infinity()}).size;
  // A line that shrank to fit its width keeps its height, so that like labels stay alike.
  const float one_line = style_.size * TextFormat().line_height;
  return {std::min(std::ceil(needed.x), max_width), std::max(needed.y, one_line)};
}

TextLayout Label::SetIn(Vec2 room) const {
  const TextFormat format{.size = style_.size,
                          .wrap_width = style_.wrap ? room.x : 0,
                          .alignment = ShareOnLeft(style_.align),
                          .markup = markup_};
  return engine().fonts().LayoutToFit(text_, format, room, style_.min_size);
}

void Label::Invalidate() {
  // The text can change while the box keeps its size, which the size check in text_layout() would
  // not notice.
  set_in_.reset();
  Remeasure();
  Redraw();
}

void Symbol::SetSide(float side) {
  side_ = side;
  Remeasure();
}

Icon::Icon(std::string icon, float size, Color color) : Symbol(size), icon_(std::move(icon)) {
  SetColor(color);
}

// The side alone decides the measured size, so a new icon needs a redraw but no new measure.
void Icon::SetIcon(std::string icon) {
  if (icon == icon_) return;
  icon_ = std::move(icon);
  Redraw();
}

bool Icon::LacksGlyphs() const { return !icon_.empty() && !engine().fonts().HasIcon(icon_); }

void Icon::Draw(Canvas& canvas) const { canvas.DrawIcon(icon_, bounds(), color()); }

Emoji::Emoji(std::string emoji, float size) : Symbol(size), emoji_(std::move(emoji)) {}

void Emoji::SetEmoji(std::string emoji) {
  if (emoji == emoji_) return;
  emoji_ = std::move(emoji);
  Redraw();
}

bool Emoji::LacksGlyphs() const { return !engine().fonts().HasGlyphs(emoji_); }

void Emoji::Draw(Canvas& canvas) const { canvas.DrawEmoji(emoji_, bounds(), color()); }

}  // namespace nook
