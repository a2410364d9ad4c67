#pragma once

#include <string>
#include <vector>

#include "ui/buttons.h"

namespace nook::ui {

/// A text with a switch at its right; a tap anywhere on the line flips it. For use on a card.
class Toggle : public Node {
 public:
  Toggle(std::string text, bool on, std::function<void(bool)> on_changed);

  /// Does not call the handler.
  void SetOn(bool on);
  bool on() const { return on_; }

 private:
  Box* track_ = nullptr;
  Box* knob_ = nullptr;
  bool on_ = false;
};

/// A row of choices of which exactly one is on. For use on a card.
class ToggleGroup : public Node {
 public:
  ToggleGroup(const std::vector<std::string>& choices, int chosen,
              std::function<void(int)> on_changed);

  /// Does not call the handler.
  void Choose(int index);
  int chosen() const { return chosen_; }
  Button& button(int index) const { return *buttons_.at(index); }

 private:
  std::vector<Button*> buttons_;
  int chosen_ = 0;
};

/// A value from 0 to 1 that follows the finger. For use on a card.
class Slider : public Node {
 public:
  Slider(float value, std::function<void(float)> on_changed);

  /// Does not call the handler.
  void SetValue(float value);
  float value() const { return value_; }

 protected:
  void Draw(Canvas& canvas) const override;

 private:
  Rect Track() const;

  float value_ = 0;
};

}  // namespace nook::ui
