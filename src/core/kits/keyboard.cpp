/*
 * Puts a keyboard on the screen and types into whichever field took the focus last. A field
 * announces itself on a channel shared through the engine, and the keyboard listens there while it
 * is enabled, so neither needs a reference to the other. Keys call alphabetFunction() or
 * BackSpace(), which replace the field's whole text. Changing the layout rebuilds the keys but
 * leaves field_ alone, so typing carries on in the same field.
 */
#include "core/kits/keyboard.h"

#include "engine/base/strings.h"
#include "ui/ui.h"

namespace nook {
namespace {

constexpr float kKeyGap = 6;
constexpr float kRowGap = 12;
constexpr float kKeyHeight = 116;
constexpr float kGripHeight = 32;
constexpr Vec2 kGripBar{120, 10};
constexpr Insets kPadding{10, 0, 10, 16};
constexpr float kKeysWidth = kCanvasWidth - 2 * ui::kMargin - kPadding.total().x;
constexpr float kBackspaceWidth = 1.5f;  // In keys.

struct KeyRows {
  std::string_view name;
  std::array<std::string_view, 4> rows;
};

/// In the order of KeyLayout. The first row is the longest, and the last ends with the backspace.
constexpr KeyRows kLayouts[] = {
    {"ABC", {"QWERTYUIOP", "ASDFGHJKL", "", "ZXCVBNM"}},
    {"abc", {"qwertyuiop", "asdfghjkl", "", "zxcvbnm"}},
    {"АБВ", {"ЙЦУКЕНГШЩЗХ", "ФЫВАПРОЛДЖЭ", "ЯЧСМИТЬБЮ", "ЁЪ"}},
    {"абв", {"йцукенгшщзх", "фывапролджэ", "ячсмитьбю", "ёъ"}},
    {"123", {"1234567890", "-/:;()&@\"", "", ".,?!'+="}},
};

ActionInputField& FieldChannel() { return Engine::Current().Service<ActionInputField>(); }

ui::Tile& AddKey(Node& row, Place place, std::string text, Color fill, Action action) {
  place.height = kKeyHeight;
  auto& key = row.Add<ui::Tile>(std::move(place), std::move(text), fill);
  key.SetAction(std::move(action));
  return key;
}

}  // namespace

InputFieldWithoutKeyboard::InputFieldWithoutKeyboard(TextStyle style) : InputField(style) {
  SetSystemKeyboard(false);
  on_focus = [this] {
    // Announced before on_chosen runs, so an enabled keyboard already holds this field by then.
    FieldChannel().CallEvent(*this);
    Call(on_chosen);
  };
}

KeyboardDragHandler::KeyboardDragHandler() {
  SetName("Grip");
  SetHeight(kGripHeight);
  SetTouchRole(TouchRole::kArea);
  Add<Box>({.width = kGripBar.x, .height = kGripBar.y}, ui::kGlass, kRound);
  pointer().carried = false;
  pointer().on_drag = [this](const PointerEvent& event) {
    const Rect panel = parent()->WorldRect();
    const Rect screen = engine().scenes().current()->WorldRect();
    const float wanted = event.position.y - WorldPosition().y;
    // Limits the step so that the panel stays on the screen. With a panel from 600 to 1000 on a
    // screen from 0 to 1200, the step lies between -600 and 200, and a wanted 300 becomes 200. If
    // the panel were taller than the screen, the bottom limit would win, as it is applied last.
    const float move =
        std::min(std::max(wanted, screen.y - panel.y), screen.bottom() - panel.bottom());
    parent()->SetOffset(parent()->offset() + Vec2{0, move});
  };
}

KeyboardScript::KeyboardScript(KeyLayout first, Switching switching)
    : Box(ui::kInk, ui::kTileRadius, Layout::Column(0, kPadding)), keys_(AddColumn(kRowGap)) {
  SetName("Keyboard");
  SetKeepsFocus();
  // A touch between two keys must not reach the screen behind, which would end the edit.
  SetTouchRole(TouchRole::kArea);
  pointer();
  Add<KeyboardDragHandler>().SendToBack();
  ShowLayout(first);
  if (switching == Switching::kByKeys) AddLayoutKeys();
}

void KeyboardScript::alphabetFunction(std::string_view alphabet) {
  if (field_ && !field_->locked()) field_->SetText(field_->text() + std::string(alphabet));
}

void KeyboardScript::BackSpace() {
  if (!field_ || field_->locked() || field_->text().empty()) return;
  // Works on code points, because a Cyrillic letter takes two bytes in UTF-8 and removing one byte
  // would leave broken text.
  std::u32string text = DecodeUtf8(field_->text());
  text.pop_back();
  field_->SetText(EncodeUtf8(text));
}

void KeyboardScript::ShowLayout(KeyLayout layout) {
  CloseAllLayouts();
  const auto& rows = kLayouts[static_cast<int>(layout)].rows;
  const int longest = Count(DecodeUtf8(rows.front()));
  // The longest row has n keys and n - 1 gaps, so n * width + (n - 1) * gap must equal the room.
  // For a room of 954, a gap of 6 and ten keys, that is 960 / 10 - 6 = 90. Shorter rows use the
  // same key width.
  const float width = (kKeysWidth + kKeyGap) / static_cast<float>(longest) - kKeyGap;
  for (const std::string_view letters : rows) {
    if (letters.empty()) continue;
    Node& row = keys_.AddRow(kKeyGap);
    for (const char32_t code : DecodeUtf8(letters)) {
      const std::string letter = EncodeUtf8({&code, 1});
      AddKey(row, {.name = "Key " + letter, .width = width}, letter, ui::kPaper,
             [this, letter] { alphabetFunction(letter); });
    }
  }
  // Empty rows add no node, so the last child is the last row that has letters.
  AddKey(*keys_.children().back(), {.name = "Backspace", .width = kBackspaceWidth * width}, "",
         ui::Tile::kGiven, [this] { BackSpace(); })
      .face()
      .Add<Icon>("backspace", 56, ui::kInk);
}

void KeyboardScript::AddLayoutKeys() {
  // Added to the keyboard itself and not to keys_, since ShowLayout() destroys what is in keys_
  // and is called from these very keys.
  Node& row = AddRow(kKeyGap, {.margin = {0, kRowGap, 0, 0}});
  for (int index = 0; index < Count(kLayouts); ++index) {
    AddKey(row, {.width = kFill}, std::string(kLayouts[index].name), ui::Tile::kGiven,
           [this, index] { ShowLayout(static_cast<KeyLayout>(index)); })
        .SetFontSize(ui::kNote.size);
  }
}

void KeyboardScript::OnEnable() {
  // The channel holds one listener, so the keyboard enabled last receives the fields. Disabling an
  // older one does not cut it off.
  FieldChannel().RegisterEvent(*this, [this](InputField& field) { OnInputStart(field); });
}

void KeyboardScript::OnDisable() { FieldChannel().UnRegisterEvent(*this); }

}  // namespace nook
