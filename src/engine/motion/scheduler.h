#pragma once

#include <memory>
#include <vector>

#include "engine/scene/handle.h"

namespace nook {

class Node;

/// The seconds that one frame is worth on each clock.
struct FrameTime {
  float real = 0;
  /// Real time by the engine's scale: timers, frame functions and the waits of steps.
  float game = 0;
  /// Real time by the tween scale: delayed calls.
  float delay = 0;
  /// Real time by both scales: tweens.
  float tween = 0;
};

/// Frames of a sixtieth of a second do not add up to round times; this much short counts as there.
inline constexpr double kTimeSlack = 1e-4;

/// Something that the scheduler moves on each frame, for as long as its nodes live.
class Job {
 public:
  /// The order of work within a frame.
  enum class Stage { kUpdate, kStep, kTween, kLateUpdate };

  Job(Node& target, Stage stage);
  virtual ~Job() = default;

  virtual void Advance(const FrameTime& time) = 0;
  /// Whether frames must keep coming for its sake, while a real second is worth `second`.
  virtual bool NeedsFrames(const FrameTime& second) const = 0;
  /// Jumps to the end, if there is such a thing.
  virtual void Complete() {}

  bool alive() const { return !killed_ && target_ && owner_; }
  void Kill();
  Stage stage() const { return stage_; }
  Node* target() const { return target_.get(); }
  void SetOwner(Node& owner);
  bool BelongsTo(const Node& node) const { return target_ == &node || owner_ == &node; }

 protected:
  /// Runs once, when the job is killed or has finished.
  virtual void OnEnd() {}

 private:
  Handle<Node> target_;
  Handle<Node> owner_;
  Stage stage_;
  bool killed_ = false;
};

/// Runs the jobs, stage by stage in the order they came. A job made during a frame first moves in
/// the next one, and nothing is freed before the frame ends, so callbacks may start and kill
/// whatever they like.
class Scheduler {
 public:
  void Add(std::shared_ptr<Job> job) { jobs_.push_back(std::move(job)); }

  void BeginFrame() { due_ = jobs_.size(); }
  void Advance(const FrameTime& time);
  /// Frees the jobs that have ended.
  void EndFrame();
  bool NeedsFrames(const FrameTime& second) const;

  /// The living jobs whose target or owner is `node`.
  std::vector<Job*> JobsOf(const Node& node) const;
  /// Tweens and delayed calls, everywhere.
  void KillAllTweens();
  void CompleteAllTweens();

 private:
  std::vector<std::shared_ptr<Job>> jobs_;
  size_t due_ = 0;
};

}  // namespace nook
