/*
 * Measures response times by the time of the input event and lets one answer through per opening.
 */
#include "assessment/frame/answer_gate.h"

#include "assessment/frame/score.h"
#include "engine/engine.h"
#include "engine/input/input.h"

namespace nook::assessment {

void Stopwatch::Start() { started_at_ = Engine::Current().real_time(); }

float Stopwatch::Read() const {
  if (!started_at_) return 0;
  // An event stamped before the start counts as 0, not as a negative time.
  return RoundSeconds(std::max(0.0, Engine::Current().input().event_time() - *started_at_));
}

std::optional<float> AnswerGate::Pass() {
  if (!std::exchange(open_, false)) return std::nullopt;
  return stopwatch_.Read();
}

}  // namespace nook::assessment
