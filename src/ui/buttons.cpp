/*
 * Builds the family of pressable widgets on one idea: the outer box carries the fill, the lip and
 * the touch handlers, while a face inside it holds the content and moves. A press runs Sink(),
 * which animates one depth value that shifts the face and the lip together, and a tap plays the
 * sound before it runs the action. Colour always goes through SetFill(), whose overrides also pick
 * the ink, and a verdict reaches the screen by the same way.
 */
#include "ui/buttons.h"

#include "engine/engine.h"
#include "engine/graphics/canvas.h"
#include "ui/answer_motion.h"
#include "ui/motion.h"

namespace nook::ui {
namespace {

constexpr float kSinkSeconds = 0.04f;
constexpr float kRiseSeconds = 0.12f;
constexpr float kGive = 0.1f;
constexpr float kDisabledOpacity = 0.45f;
constexpr float kIconSize = 60;
constexpr float kTilePadding = 6;
constexpr float kTileTextShare = 0.54f;

bool IsSolid(Color fill) { return fill.a >= 1; }

void Express(Node& node, Verdict verdict) {
  if (verdict == Verdict::kWrong) {
    node.Shake(0.5f);
  } else if (verdict != Verdict::kNone) {
    Pulse(node);
  }
}

const char* MarkOf(Verdict verdict) {
  if (verdict == Verdict::kHint) return "lightbulb";
  if (verdict == Verdict::kNone) return "";
  return verdict == Verdict::kRight ? "check" : "close";
}

}  // namespace

Pressable::Pressable(Color fill, float radius, Layout layout)
    : Box(fill, radius), face_(Add({.width = kFill, .height = kFill}, layout)), sound_(kTapSound) {
  // The height is already the default, but this call is what gives the box its lip and the face
  // its margin.
  SetLipHeight(kLip);
}

void Pressable::SetAction(Action action) {
  pointer().on_press = [this](const PointerEvent&) { Sink(1, kSinkSeconds); };
  pointer().on_release = [this](const PointerEvent&) { Sink(0, kRiseSeconds); };
  OnTap([this, action = std::move(action)] {
    if (!sound_.empty()) PlaySound(sound_);
    Call(action);
  });
}

void Pressable::SetFill(Color fill) {
  SetColor(fill);
  // Applied again because the new fill may differ in opacity: a see-through one drops the lip, and
  // a later solid one gets the remembered height back.
  SetLipHeight(lip_height_);
}

void Pressable::SetLipHeight(float height) {
  lip_height_ = height;
  SetLip(IsSolid(color()) ? height : 0);
  // Keeps the content centred on the visible face and not on face and lip together.
  face_.SetMargin({0, 0, 0, lip()});
}

void Pressable::SetEnabled(bool enabled) {
  SetInteractable(enabled);
  dimmed_ = !enabled;
  // The content fades to 0.6 and the fill to 0.45, so the text stays easier to read than its
  // background.
  face_.SetOpacity(enabled ? 1 : kDisabledOpacity + 0.15f);
}

void Pressable::Draw(Canvas& canvas) const {
  if (!dimmed_) return Box::Draw(canvas);
  // Flat, because the lip would show through a faded face.
  Rect flat = bounds();
  flat.height -= lip();
  canvas.FillRoundedRect(flat, radius(), color().WithAlpha(color().a * kDisabledOpacity));
}

// Moves from the current depth, so a release during a press rises from where the face is: a press
// stopped at 0.5 comes back from 0.5 without a jump.
void Pressable::Sink(float depth, float seconds) {
  sinking_.Kill();
  // On the face, so that killing the button's own tweens never leaves it stuck down.
  sinking_ = face_.Animate(depth_, depth, seconds, [this](float now) {
    depth_ = now;
    // A full press takes up 0.8 of the lip: with a lip of 10 the face moves 8 and 2 stay visible.
    // With no lip this is 0, and the scale below shrinks the face to 0.9 instead.
    const float sunk = now * lip() * 0.8f;
    SetSunk(sunk);
    face_.SetOffset({0, sunk});
    face_.SetScale(lip() > 0 ? 1 : 1 - kGive * now);
  });
  sinking_.Unscaled();
}

// The icon joins the face before the label because it is declared first in the class. Both start
// empty, and the setters then fill or hide them.
Button::Button(std::string text, Action action, Color fill, std::string icon)
    : Pressable(fill, kButtonRadius, Layout::Row(18, {36, 10})),
      icon_(face().Add<Icon>("", kIconSize)),
      label_(face().Add<Label>("", kButtonText)) {
  SetHeight(kButtonHeight);
  SetText(std::move(text));
  SetIcon(std::move(icon));
  Button::SetFill(fill);
  SetAction(std::move(action));
}

void Button::SetText(std::string text) {
  // Asked before the move below, which takes the string's content away.
  label_.SetActive(!text.empty());
  label_.SetText(std::move(text));
}

void Button::SetIcon(std::string icon) {
  icon_.SetActive(!icon.empty());
  icon_.SetIcon(std::move(icon));
}

void Button::SetFill(Color fill) {
  Pressable::SetFill(fill);
  icon_.SetColor(InkOn(fill));
  label_.SetColor(InkOn(fill));
}

std::string PricedText(const std::string& action_text, int cost, const PriceText& price_text) {
  if (cost <= 0) return action_text;
  return action_text + " · " + (price_text ? price_text(cost) : std::to_string(cost));
}

PricedButton::PricedButton(std::string action_text, int cost, Action action, Color fill,
                           std::string icon, PriceText price_text)
    : Button("", std::move(action), fill, std::move(icon)),
      action_text_(std::move(action_text)),
      price_text_(std::move(price_text)) {
  // Different from any offer, so that the first one is always shown.
  next_.live = false;
  // Live, so the button starts enabled. At a cost of 0 this would equal a fresh NextPress, and
  // Offer() would return before setting the text.
  Offer({.cost = cost});
}

void PricedButton::Offer(NextPress next) {
  // An equal offer changes nothing, so a text or enabled state set by other means stays until a
  // different offer comes.
  if (next == next_) return;
  next_ = next;
  SetText(PricedText(action_text_, next.cost, price_text_));
  SetEnabled(next.live);
}

// The icon name is copied to the base, because it also serves as the node's name.
IconButton::IconButton(std::string icon, Action action, Color fill)
    : Button("", std::move(action), fill, icon) {
  SetName(std::move(icon));
  face().SetLayout(Layout::Row());
  this->icon().SetSide(68);
  if (IsSolid(fill)) {
    // Narrower by the lip, so that the visible face is a square: 144 wide in a box 154 high.
    SetSize(kButtonHeight - kLip, kButtonHeight);
  } else {
    SetSize(kIconButtonSize, kIconButtonSize);
    SetRadius(40);
  }
}

OptionButton::OptionButton(std::string text, Action action)
    : Button(std::move(text), std::move(action), kPaper) {
  SetSound("");
}

// kNone brings back the paper fill and hides the mark, since its icon name is empty.
void OptionButton::Show(Verdict verdict) {
  verdict_ = verdict;
  SetFill(ColorOf(verdict));
  SetIcon(MarkOf(verdict));
  MoveAnswer(*this, verdict);
}

Tile::Tile(std::string text, Color fill)
    : Pressable(fill, kTileRadius, Layout::Stack({kTilePadding, 0})),
      label_(
          face().Add<Label>({.width = kFill, .height = kFill}, std::move(text), kTitle.OneLine())) {
  SetTouchRole(TouchRole::kCell);
  SetLipHeight(8);
  Tile::SetFill(fill);
}

void Tile::SetFontSize(float size) {
  fixed_font_size_ = size;
  label_.SetFontSize(size);
}

void Tile::SetFill(Color fill) {
  Pressable::SetFill(fill);
  label_.SetColor(InkOn(fill));
}

void Tile::Show(Verdict verdict) {
  SetFill(ColorOf(verdict));
  Express(*this, verdict);
}

// At the default height of 140, a word measured at 120 gives 120 + 48 = 168, while text of up to
// two bytes gives 140 by 140. The width never falls below the height.
Vec2 Tile::MeasureContent(float max_width) const {
  // A word gets room to breathe; a letter gets a square.
  const float height = place().height.is_fixed() ? place().height.value : kSize;
  const bool word = text().size() > 2;
  const float width = word ? Node::MeasureContent(max_width).x + 2 * kGap : 0;
  return {std::max(height, width), height};
}

// Fits corners and text to the final box. A letter in a 140 square gets round(140 * 0.54) = 76,
// and a word gets round(112 * 0.54) = 60, unless the minimum size is larger. This comes before the
// base call, so that the label is arranged at its new size.
void Tile::ArrangeChildren() {
  const Vec2 box = size();
  SetRadius(std::min(kTileRadius, std::min(box.x, box.y) * 0.22f));
  const float side = text().size() > 2 ? box.y * 0.8f : std::min(box.x * 1.2f, box.y);
  const float font_size = std::max(kTitle.min_size, std::round(side * kTileTextShare));
  if (fixed_font_size_ == 0 && font_size != label_.style().size) label_.SetFontSize(font_size);
  Node::ArrangeChildren();
}

}  // namespace nook::ui
