/*
 * Carries nested coroutines along on one job. StepJob resumes the innermost frame, and an await
 * then either records a Pause for Advance to test or switches to another step. The frames share
 * the job's Thread, so `innermost` must change with each switch between them.
 */
#include "engine/motion/step.h"

#include "engine/motion/step_job.h"

namespace nook {

Step::Promise::~Promise() {
  if (callee) callee.destroy();
}

Step::Switch Step::Promise::final_suspend() const noexcept {
  if (!caller) return {};
  thread->innermost = caller;
  // If the inner step killed its own job, the caller stays suspended and control returns to
  // Resume.
  if (!thread->job->alive()) return {};
  return {false, caller};
}

Step::Switch Step::Promise::await_transform(const Pause& pause) const {
  if (pause.until && thread->job->alive() && pause.until()) return {true};
  thread->pause = pause;
  return {};
}

Step::Switch Step::Promise::await_transform(const Task& task) const {
  return await_transform(WaitUntil([task] { return !task.running(); }));
}

Step::Switch Step::Promise::await_transform(Step&& inner) {
  // An earlier inner step has finished by now, but its frame is held until here.
  if (callee) callee.destroy();
  callee = std::exchange(inner.frame_, nullptr);
  if (!thread->job->alive()) return {};
  callee.promise().thread = thread;
  callee.promise().caller = Frame::from_promise(*this);
  thread->innermost = callee;
  return {false, callee};
}

StepJob::StepJob(Node& owner, Step step)
    : Job(owner, Stage::kStep), step_(std::move(step)), thread_{this, step_.frame(), {}} {
  step_.frame().promise().thread = &thread_;
}

void StepJob::Advance(const FrameTime& time) {
  const Pause& pause = thread_.pause;
  const float passed = pause.real_time ? time.real : time.game;
  waited_ += passed;
  if (!pause.real_time && passed <= 0) return;
  if (pause.until ? pause.until() : waited_ + kTimeSlack >= pause.seconds) Resume();
}

void StepJob::Resume() {
  waited_ = 0;
  try {
    thread_.innermost.resume();
  } catch (...) {
    Kill();
    throw;
  }
  // An inner step's end passes control to its caller; only the outermost one's end finishes the
  // job.
  if (step_.frame().done()) Kill();
}

}  // namespace nook
