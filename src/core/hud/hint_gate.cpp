#include "core/hud/hint_gate.h"

namespace nook {

void HintGate::OnNewQuestion() {
  allowed_ = false;
  showing_ = false;
  if (!rule_.paid_once_per_run) paid_ = false;
}

void HintGate::OnAnswer() {
  showing_ = false;
  if (!rule_.outlasts_answer) allowed_ = false;
}

bool HintGate::Press(const std::function<bool()>& pay) {
  if (!allowed_ || showing_) return false;
  if (!paid_) paid_ = pay();
  if (paid_ ? rule_.shown_once : rule_.locks_on_refusal) allowed_ = false;
  showing_ = paid_;
  return showing_;
}

}  // namespace nook
