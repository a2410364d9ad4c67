#include "engine/motion/scheduler.h"

#include "engine/motion/task.h"
#include "engine/scene/node.h"

namespace nook {

std::shared_ptr<Job> Task::job() const {
  std::shared_ptr<Job> job = job_.lock();
  return job && job->alive() ? job : nullptr;
}

bool Task::running() const { return job() != nullptr; }

void Task::Kill() const {
  if (const auto running_job = job()) running_job->Kill();
}

Job::Job(Node& target, Stage stage) : target_(&target), owner_(&target), stage_(stage) {}

void Job::Kill() {
  if (!std::exchange(killed_, true)) OnEnd();
}

void Job::SetOwner(Node& owner) { owner_ = &owner; }

void Scheduler::Advance(const FrameTime& time) {
  using enum Job::Stage;
  for (const Job::Stage stage : {kUpdate, kStep, kTween, kLateUpdate}) {
    for (size_t i = 0; i < due_; ++i) {
      Job& job = *jobs_[i];
      if (job.stage() == stage && job.alive()) job.Advance(time);
    }
  }
}

void Scheduler::EndFrame() {
  due_ = 0;
  // A job whose node is gone has not been told yet; a sequence takes its tweens with it.
  // NOLINTNEXTLINE(modernize-loop-convert): the list may grow meanwhile.
  for (size_t i = 0; i < jobs_.size(); ++i) {
    if (!jobs_[i]->alive()) jobs_[i]->Kill();
  }
  // Freed only once the list is whole again, since a step's locals may start new jobs as they go.
  std::vector<std::shared_ptr<Job>> ended;
  std::erase_if(jobs_, [&ended](const std::shared_ptr<Job>& job) {
    if (!job->alive()) ended.push_back(job);
    return !job->alive();
  });
}

bool Scheduler::NeedsFrames(const FrameTime& second) const {
  return std::any_of(jobs_.begin(), jobs_.end(),
                     [&](const auto& job) { return job->alive() && job->NeedsFrames(second); });
}

std::vector<Job*> Scheduler::JobsOf(const Node& node) const {
  std::vector<Job*> found;
  for (const auto& job : jobs_) {
    if (job->BelongsTo(node) && job->alive()) found.push_back(job.get());
  }
  return found;
}

void Scheduler::KillAllTweens() {
  for (const auto& job : std::vector(jobs_)) {
    if (job->stage() == Job::Stage::kTween) job->Kill();
  }
}

void Scheduler::CompleteAllTweens() {
  for (const auto& job : std::vector(jobs_)) job->Complete();
}

}  // namespace nook
