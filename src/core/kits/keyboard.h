#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/kits/channel.h"
#include "engine/widgets/input_field.h"

namespace nook {

/// A field that never opens the system's keyboard. When it takes the focus it announces itself on
/// the engine's ActionInputField channel, to the keyboard on the screen.
class InputFieldWithoutKeyboard : public InputField {
 public:
  explicit InputFieldWithoutKeyboard(TextStyle style = kDefaultStyle);

  /// Takes the place of `on_focus`, which this class uses.
  Action on_chosen;
};

/// A grip by which its parent is dragged up and down, within the screen.
class KeyboardDragHandler : public Node {
 public:
  KeyboardDragHandler();
};

/// A keyboard on the screen. It types into the field that announced itself last. A key is named
/// "Key " followed by its text; the other one is "Backspace".
class KeyboardScript : public Box {
 public:
  enum class KeyLayout { EngLayoutBig, EngLayoutSml, RusLayoutBig, RusLayoutSml, SymbLayout };
  /// Whether it has a row of keys that change the layout.
  enum class Switching { kFixed, kByKeys };

  explicit KeyboardScript(KeyLayout first = KeyLayout::EngLayoutBig,
                          Switching switching = Switching::kByKeys);

  void OnInputStart(InputField& field) { field_ = &field; }
  /// These two edit the end of the field's text, and do nothing without a field.
  void alphabetFunction(std::string_view alphabet);
  void BackSpace();

  void CloseAllLayouts() { keys_.DestroyChildren(); }
  void ShowLayout(KeyLayout layout);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void AddLayoutKeys();

  Node& keys_;
  Handle<InputField> field_;
};

}  // namespace nook
