/*
 * Edits one line of UTF-8 text with a caret counted in code points, not bytes. Typing and deleting
 * go through Replace, and setting the whole text through SetText; both end in Commit, the one
 * place that assigns text_, updates the labels and reports a change. New characters pass through
 * Accepted, which applies kind, case and limit. The flags editing_ and edited_ decide whether the
 * loss of focus reports a finished edit. A handler may destroy the field, so destroyed() is
 * checked before going on to another one.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>
#include <utility>

#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/fonts.h"
#include "engine/input/input.h"
#include "engine/widgets/label.h"

namespace nook {
namespace {

constexpr float kRadius = 28;
constexpr Insets kPadding{16, 8};
constexpr float kLeastAutoHeight = 112;
constexpr float kLeastAutoWidth = 80;
constexpr float kRingWidth = 6;
constexpr float kCaretWidth = 4;
constexpr float kPlaceholderOpacity = 0.45f;
constexpr float kPlaceholderSize = 0.8f;  // In parts of the text's.
// Even without a limit, a key held down must not make every frame slower.
constexpr int kLongestText = 1000;

bool IsControl(char32_t code) { return code < U' ' || code == U'\x7F'; }

// Where a text of `length` must start in a box of `room` for the point `to` in it to show.
float Scrolled(float length, float room, float to) {
  // The bounds need a text at least as long as the room. With a length of 500, a room of 300 and a
  // point at 350 the text starts at -50; for a point at 100 it stays at 0, and it never goes below
  // -200.
  return std::clamp(room - to, room - length, 0.0f);
}

}  // namespace

/// The field's label. It draws the caret too, and scrolls to it when the text is too long.
class InputField::Text : public Label {
 public:
  Text(const InputField& field, TextStyle style) : Label({}, style), field_(field) {
    SetMarkup(false);
  }

  // Drawing the caret and finding the clicked character both start from this rectangle, so they
  // follow the scrolling.
  Rect TextRect() const override {
    Rect rect = Label::TextRect();
    const TextLayout& set = text_layout();
    if (Fits(set, size())) return rect;
    const Vec2 caret = set.carets[field_.caret()].top;
    if (rect.width > size().x) rect.x = Scrolled(rect.width, size().x, caret.x);
    if (set.line_count > 1 && rect.height > size().y)
      rect.y = Scrolled(rect.height, size().y, caret.y + set.line_height);
    return rect;
  }

  bool IsCut() const override { return false; }

 protected:
  Vec2 MeasureContent(float max_width) const override {
    const Vec2 needed = Label::MeasureContent(max_width);
    // The padding around the label is taken off, so that the field as a whole reaches the least
    // height.
    return {std::max(needed.x, kLeastAutoWidth),
            std::max(needed.y, kLeastAutoHeight - kPadding.total().y)};
  }

  void Draw(Canvas& canvas) const override {
    const bool scrolls = !Fits(text_layout(), size());
    // Wider than the box by a caret's width, so that a caret at the very edge is not clipped.
    if (scrolls) canvas.PushClip(bounds().Inset(-kCaretWidth));
    Label::Draw(canvas);
    if (field_.focused()) canvas.FillRoundedRect(CaretRect(), kRound, color());
    if (scrolls) canvas.PopClip();
  }

 private:
  Rect CaretRect() const {
    const TextLayout& set = text_layout();
    Vec2 middle =
        TextRect().origin() + set.carets[field_.caret()].top + Vec2{0, set.line_height / 2};
    // It stands before the placeholder rather than striking through it.
    const Label& placeholder = field_.placeholder_;
    if (text().empty() && !placeholder.text().empty())
      middle.x = placeholder.TextRect().x - kCaretWidth;
    return Rect::Around(middle, {kCaretWidth, set.font_size});
  }

  const InputField& field_;
};

InputField::InputField(TextStyle style)
    : Box(kWhite, kRadius, Layout::Stack(kPadding)),
      placeholder_(
          Add<Label>({.name = "Placeholder", .width = kFill, .height = kFill}, "",
                     style.WithSize(std::max(style.size * kPlaceholderSize, style.min_size)))),
      shown_(Add<Text>({.name = "Text", .width = kFill, .height = kFill}, *this, style)) {
  placeholder_.SetOpacity(kPlaceholderOpacity);
  pointer().on_click = [this](const PointerEvent& event) {
    // Relative to the text's own origin, which may lie outside the box when the text is scrolled.
    const Vec2 point = shown_.ToLocal(event.position) - shown_.TextRect().origin();
    FocusAt(shown_.text_layout().CaretAt(point));
  };
}

void InputField::SetText(std::string_view text) {
  const int old_length = length();
  const std::u32string codes = Accepted({}, DecodeUtf8(text), {});
  const int new_length = static_cast<int>(codes.size());
  // A handler that rewrites the text must not move the caret from where the player is typing.
  const bool keeps_caret = caret_ < old_length && (focused() || new_length == old_length);
  // With "12345" in a focused field, setting "1234" leaves a caret at 2 where it is, while a caret
  // at the end moves to the new end.
  Commit(codes, keeps_caret ? std::min(caret_, new_length) : new_length);
}

void InputField::SetPlaceholder(std::string text) { placeholder_.SetText(std::move(text)); }

Label& InputField::label() const { return shown_; }

void InputField::SetFocusColor(Color color) {
  focus_color_ = color;
  Redraw();
}

void InputField::SetCharacterLimit(int limit) {
  limit_ = limit;
  // Setting the present text again filters it by the new rule, as the next two setters do as well.
  SetText(text_);
}

void InputField::SetKind(FieldKind kind) {
  kind_ = kind;
  SetText(text_);
}

void InputField::SetUpperCase(bool upper_case) {
  upper_case_ = upper_case;
  SetText(text_);
}

void InputField::SetLocked(bool locked) {
  locked_ = locked;
  if (locked) CancelEdit();
}

void InputField::Focus() { FocusAt(length()); }

void InputField::EndEdit() {
  if (focused()) engine().input().ClearFocus();
}

void InputField::CancelEdit() {
  // Cleared before the focus goes, so that OnFocusLost does not report a finished edit.
  editing_ = false;
  EndEdit();
}

bool InputField::focused() const { return engine().input().focus() == this; }

void InputField::Type(std::string_view text) {
  edited_ = true;
  if (limit_ != 1) {
    Replace(caret_, caret_, DecodeUtf8(text));
    return;
  }
  // With room for one character, a new one takes the place of the old. It is filtered as if the
  // field were empty, because a full field would refuse it; if nothing is admitted, the old
  // character stays.
  const std::u32string letter = Accepted({}, DecodeUtf8(text), {});
  if (!letter.empty()) Replace(0, length(), letter);
}

void InputField::Backspace() {
  edited_ = true;
  // At the start of the text this asks for a range from -1, which Replace ignores.
  Replace(caret_ - 1, caret_, {});
}

void InputField::DrawOver(Canvas& canvas) const {
  if (focused()) canvas.StrokeRoundedRect(bounds(), radius(), kRingWidth, focus_color_);
}

void InputField::OnKey(Key key) {
  switch (key) {
    case Key::kEnter:
      // The player's own word that the edit is done, even of an empty field.
      edited_ = true;
      return EndEdit();
    case Key::kBackspace:
      return text_.empty() ? Call(on_backspace_in_empty) : Backspace();
    case Key::kDelete:
      edited_ = true;
      return Replace(caret_, caret_ + 1, {});
    case Key::kLeft:
      return MoveCaret(caret_ - 1);
    case Key::kRight:
      return MoveCaret(caret_ + 1);
    case Key::kHome:
      return MoveCaret(0);
    case Key::kEnd:
      return MoveCaret(length());
    default:
      return;
  }
}

void InputField::OnText(const std::string& text) {
  Type(text);
  // Typing may already have run a change handler that destroyed the field.
  if (!destroyed()) Call(on_typed);
}

void InputField::OnFocusLost() {
  Redraw();
  // Both flags are reset before any handler runs, so a handler that focuses the field again starts
  // a new edit whose flags are not overwritten afterwards.
  const bool edited = std::exchange(edited_, false);
  if (std::exchange(editing_, false) && edited && !destroyed()) {
    Call(on_end_edit, std::string(text_));
  }
  if (!destroyed()) Call(on_focus_lost);
}

void InputField::FocusAt(int caret) {
  if (locked_ || destroyed()) return;
  // Comes before the focus check, so that a click in a field that already has the focus still
  // moves the caret.
  MoveCaret(caret);
  if (focused()) return;
  // The field that had the focus is told first, and its handler may lock or destroy this one.
  engine().input().ClearFocus();
  if (locked_ || destroyed() || focused()) return;
  engine().input().SetFocus(*this, *this);
  editing_ = true;
  edited_ = false;
  Call(on_focus);
}

void InputField::MoveCaret(int caret) {
  caret_ = std::clamp(caret, 0, length());
  Redraw();
}

void InputField::Replace(int from, int to, std::u32string_view typed) {
  // Also catches deleting past either end, so the callers need not check.
  if (locked_ || from < 0 || to > length()) return;
  const std::u32string codes = DecodeUtf8(text_);
  const std::u32string after = codes.substr(to);
  // In "1234", replacing the range from 1 to 2 with "9" gives the start "19" and the rest "34",
  // and the caret lands at 2, behind what was typed.
  const std::u32string start = Accepted(codes.substr(0, from), typed, after);
  Commit(start + after, static_cast<int>(start.size()));
}

std::u32string InputField::Accepted(std::u32string before, std::u32string_view typed,
                                    std::u32string_view after) const {
  const std::size_t limit = limit_ > 0 ? limit_ : kLongestText;
  for (char32_t code : typed) {
    // The text behind the caret counts too, so typing in the middle of a full field adds nothing
    // rather than pushing out its end.
    if (before.size() + after.size() >= limit) break;
    if (!Admits(code, before, after)) continue;
    // Changes just the letters a to z; others stay as typed.
    before += upper_case_ && code >= U'a' && code <= U'z' ? code - U'a' + U'A' : code;
  }
  return before;
}

bool InputField::Admits(char32_t code, std::u32string_view before,
                        std::u32string_view after) const {
  if (kind_ == FieldKind::kText) return !IsControl(code);
  // Nothing may be put in front of a leading minus, which has to stay first.
  if (before.empty() && after.starts_with(U'-')) return false;
  // Since refused characters are skipped one by one, "12-3" becomes "123" in a signed field.
  if (code == U'-') return kind_ == FieldKind::kSignedNumber && before.empty();
  return code >= U'0' && code <= U'9';
}

void InputField::Commit(std::u32string_view codes, int caret) {
  const std::string text = EncodeUtf8(codes);
  const bool changed = text != text_;
  text_ = text;
  shown_.SetText(text);
  placeholder_.SetActive(text.empty());
  // Must follow the new text, whose length limits the caret.
  MoveCaret(caret);
  // Keys on the screen and hints write the text of the field that the player is in.
  if (changed && focused()) edited_ = true;
  // Passes the local copy, because the handler may set another text and so change text_ during the
  // call.
  if (changed && !destroyed()) Call(on_value_changed, text);
}

int InputField::length() const { return static_cast<int>(DecodeUtf8(text_).size()); }

}  // namespace nook
