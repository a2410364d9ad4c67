#pragma once

#include "engine/widgets/label.h"

namespace nook::arcade::runner {

/// The scene "Runner": a rest between two memory tests. A circle to breathe along with, and a
/// countdown that ends in the main menu.
class TimerUI : public Node {
 public:
  static constexpr float kBreakSeconds = 30;

  TimerUI();

 private:
  void BuildDial(Node& dial);
  void SetCounterText(float seconds_left);
  void ReactToTimeout();

  Node* breath_ = nullptr;
  Label* advice_ = nullptr;
  Label* counter_text_ = nullptr;
  float share_left_ = 1;
};

}  // namespace nook::arcade::runner
