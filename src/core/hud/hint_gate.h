#pragma once

#include <functional>

#include "ui/buttons.h"

namespace nook {

/// How a game's hint departs from the usual: paid once a question, and repeated for free.
struct HintRule {
  /// One payment covers the whole run.
  bool paid_once_per_run = false;
  /// A question shows its hint only once.
  bool shown_once = false;
  /// After a refusal for lack of hints, the question offers none any more.
  bool locks_on_refusal = false;
  /// It can still be had after the answer, until the game closes the gate.
  bool outlasts_answer = false;
};

/// Decides whether a press of the hint button shows a hint, and whether that costs anything.
class HintGate {
 public:
  explicit HintGate(HintRule rule = {}) : rule_(rule) {}

  void OnNewQuestion();
  void OnAnswer();
  void Allow() { Set(allowed_, true); }
  void Close() { Set(allowed_, false); }
  /// The next hint is paid for again, as after a right tap in a question of several taps.
  void ChargeAgain() { Set(paid_, false); }

  /// Whether to show the hint now. `pay` is asked if a payment is due. After a yes, presses do
  /// nothing until OnShown().
  bool Press(const std::function<bool()>& pay);
  void OnShown() { Set(showing_, false); }

  /// What a press does now, when a hint costs `price`: nothing, or a hint that is paid already.
  ui::NextPress Next(int price) const;
  /// Called after every change of what a press would do.
  void OnChange(std::function<void()> changed) { changed_ = std::move(changed); }

 private:
  void Set(bool& flag, bool value);

  std::function<void()> changed_;
  HintRule rule_;
  bool allowed_ = false;
  bool showing_ = false;
  bool paid_ = false;
};

}  // namespace nook
