#pragma once

#include "engine/motion/scheduler.h"
#include "engine/motion/step.h"

namespace nook {

/// Resumes a step whenever its pause is over.
class StepJob : public Job {
 public:
  StepJob(Node& owner, Step step);

  void Advance(const FrameTime& time) override;
  bool NeedsFrames(const FrameTime& second) const override {
    return thread_.pause.real_time || second.game > 0;
  }
  void Resume();

 private:
  Step step_;
  Step::Thread thread_;
  double waited_ = 0;
};

}  // namespace nook
