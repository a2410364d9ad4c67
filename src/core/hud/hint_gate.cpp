/*
 * Tracks for one question whether a hint is allowed, on show and paid for. Questions, answers and
 * presses change these flags through Set(), which reports only real changes.
 */
#include "core/hud/hint_gate.h"

namespace nook {

void HintGate::OnNewQuestion() {
  Set(allowed_, false);
  Set(showing_, false);
  if (!rule_.paid_once_per_run) Set(paid_, false);
}

void HintGate::OnAnswer() {
  Set(showing_, false);
  if (!rule_.outlasts_answer) Set(allowed_, false);
}

bool HintGate::Press(const std::function<bool()>& pay) {
  if (!allowed_ || showing_) return false;
  if (!paid_) Set(paid_, pay());
  // After a payment the gate closes if hints are shown once; after a refusal, only if the rule
  // locks on refusal.
  if (paid_ ? rule_.shown_once : rule_.locks_on_refusal) Set(allowed_, false);
  Set(showing_, paid_);
  return showing_;
}

ui::NextPress HintGate::Next(int price) const {
  return {.live = allowed_ && !showing_, .cost = paid_ ? 0 : price};
}

void HintGate::Set(bool& flag, bool value) {
  if (flag == value) return;
  flag = value;
  if (changed_) changed_();
}

}  // namespace nook
