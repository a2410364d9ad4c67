#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/graphics/text_style.h"
#include "engine/widgets/shapes.h"

namespace nook {

class Label;

enum class FieldKind { kText, kDigits, kSignedNumber };

/// A box to type in. A tap gives it the focus and places the caret; SetColor() tints the box.
/// The text wraps unless its style is OneLine(), then shrinks, and then scrolls with the caret.
class InputField : public Box, private KeyTarget {
 public:
  using TextHandler = std::function<void(const std::string& text)>;
  static constexpr TextStyle kDefaultStyle{.size = 56, .color = Color::Hex(0x211B54)};

  explicit InputField(TextStyle style = kDefaultStyle);

  /// The limit, the kind and upper case hold for this text too.
  void SetText(std::string_view text);
  const std::string& text() const { return text_; }
  /// Shown faintly while the field is empty.
  void SetPlaceholder(std::string text);
  /// The label that shows the text, for its colour, style and character boxes.
  Label& label() const;
  /// The colour of the ring that shows the focus.
  void SetFocusColor(Color color);

  /// 0 is no limit. In a full field of one character, typing replaces it.
  void SetCharacterLimit(int limit);
  void SetKind(FieldKind kind);
  /// Turns a to z into capitals as they arrive.
  void SetUpperCase(bool upper_case);
  /// Off for a field that only keys on the screen type into.
  void SetSystemKeyboard(bool wanted) { system_keyboard_ = wanted; }
  /// A locked field keeps its text and takes no focus.
  void SetLocked(bool locked);
  bool locked() const { return locked_; }

  /// Takes the focus, with the caret at the end.
  void Focus();
  /// Gives up the focus as Enter does, but ends an edit only if there was one.
  void EndEdit();
  /// Gives up the focus without `on_end_edit`, as locking or switching off the field does.
  void CancelEdit();
  bool focused() const;
  /// In characters from the start.
  int caret() const { return caret_; }

  /// Edit at the caret as the player would, with or without the focus.
  void Type(std::string_view text);
  void Backspace();

  /// The text changed, by typing or by SetText(). The handler may set it again.
  TextHandler on_value_changed;
  /// Once an edit: on Enter or when the focus goes, before the click of the button that took it.
  /// An edit is any key typed into the field while it had the focus, Enter and keys that changed
  /// nothing included, and any change of its text in that time. A field that only had the focus,
  /// as one that a game moved the focus to, ends no edit when a touch elsewhere takes the focus.
  TextHandler on_end_edit;
  Action on_focus;
  /// Whenever the focus goes, with or without an edit; after `on_end_edit`.
  Action on_focus_lost;
  /// After a keystroke of text, even one that changed nothing.
  Action on_typed;
  /// Backspace was pressed with nothing to delete.
  Action on_backspace_in_empty;

 protected:
  void OnDisable() override { CancelEdit(); }
  void DrawOver(Canvas& canvas) const override;

 private:
  class Text;

  void OnKey(Key key) override;
  void OnText(const std::string& text) override;
  void OnFocusLost() override;
  bool WantsSystemKeyboard() const override { return system_keyboard_; }

  void FocusAt(int caret);
  void MoveCaret(int caret);
  void Replace(int from, int to, std::u32string_view typed);
  /// `before`, followed by as much of `typed` as may stand between it and `after`.
  std::u32string Accepted(std::u32string before, std::u32string_view typed,
                          std::u32string_view after) const;
  bool Admits(char32_t code, std::u32string_view before, std::u32string_view after) const;
  void Commit(std::u32string_view codes, int caret);
  int length() const;

  Label& placeholder_;
  Text& shown_;
  std::string text_;
  int caret_ = 0;
  int limit_ = 0;
  FieldKind kind_ = FieldKind::kText;
  Color focus_color_ = Color::Hex(0xFFC90F);
  bool upper_case_ = false;
  bool system_keyboard_ = true;
  bool locked_ = false;
  bool editing_ = false;
  /// Something was typed while it had the focus.
  bool edited_ = false;
};

}  // namespace nook
