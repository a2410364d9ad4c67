#pragma once

#include <string>

#include "engine/widgets/label.h"

namespace nook {

/// "Ready", "Go!" across its parent, and then the game's start action. It takes no touches, and is
/// active only while it counts.
class CountDownController : public Node {
 public:
  /// From StartCountDown() to the start action.
  static constexpr float kSeconds = 4;

  CountDownController();

  /// Without `count_down`, StartCountDown() runs the action at once.
  void RegisteredEvent(Action on_game_started, bool count_down);
  /// A call while it is counting starts it over, so the action still runs once.
  void StartCountDown();

  /// Shown when the countdown ends, if the screen has such a button.
  Handle<Node> skipToNextlevelBtn;

 private:
  void ShowText(const std::string& text, Color color);
  void Hide();

  Label& text_;
  Action on_game_started_;
  bool is_count_down_ = false;
};

}  // namespace nook
