#pragma once

#include <memory>

namespace nook {

class Job;

/// A handle to something that runs over time: a tween, a delayed call, a step or a frame function.
/// It need not be kept, and an empty or finished one is safe to use.
class Task {
 public:
  Task() = default;
  explicit Task(std::weak_ptr<Job> job) : job_(std::move(job)) {}

  bool running() const;
  /// Ends it where it is; no callback of it runs any more. Safe from inside itself.
  void Kill() const;

  /// The job behind the handle, while it runs.
  std::shared_ptr<Job> job() const;

 private:
  std::weak_ptr<Job> job_;
};

}  // namespace nook
