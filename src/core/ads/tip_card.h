#pragma once

#include <functional>

#include "ui/dialog.h"
#include "ui/meters.h"

namespace nook {

/// What stands in for a rewarded video: one tip, full screen, and a countdown on real time. Leaving
/// it earns the reward once the countdown is over. It removes itself.
class TipCard : public ui::Scrim {
 public:
  static constexpr int kTipCount = 20;
  static constexpr int kSeconds = 5;

  explicit TipCard(std::function<void(bool earned)> on_closed);

 private:
  void ShowTimeLeft(float seconds);
  void Close();

  std::function<void(bool)> on_closed_;
  ui::ProgressBar* bar_ = nullptr;
  ui::Button* collect_ = nullptr;
};

}  // namespace nook
