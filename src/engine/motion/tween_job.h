#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/motion/scheduler.h"
#include "engine/motion/tween.h"

namespace nook {

/// A stretch of time with a delay, loops and callbacks. By itself it is a delayed call; what
/// changes along it is up to the classes below.
class TweenJob : public Job {
 public:
  using Clock = float FrameTime::*;

  TweenJob(Node& target, float seconds) : Job(target, Stage::kTween), duration_(seconds) {}

  void Advance(const FrameTime& time) override;
  void Complete() override;
  bool NeedsFrames(const FrameTime& second) const override {
    return !in_sequence && second.*clock > 0;
  }

  /// Shows the state at `time`, which includes the delay, and runs the callbacks passed on the way.
  void Seek(double time);
  /// Goes back to the beginning for another pass of its sequence.
  virtual void Rewind();
  double Length() const;

  Clock clock = &FrameTime::tween;
  Ease ease = Ease::kOutQuad;
  float delay = 0;
  int loops = 1;
  Loop loop = Loop::kRestart;
  bool in_sequence = false;
  Action on_start;
  Action on_update;
  Action on_complete;
  /// Runs however it ends, unless its node is gone.
  Action on_end;

 protected:
  /// Shows the state at an eased progress; 0 is the start and 1 the end.
  virtual void Show(float /*progress*/) {}
  virtual void RestartPass() {}
  void OnEnd() override;

  float duration_;

 private:
  void ShowPass(int pass, double fraction);

  double elapsed_ = 0;
  std::optional<double> shown_;
  int pass_ = 0;
  bool completed_ = false;
};

/// Runs a property from the value it has at the start to a goal.
class PropertyJob : public TweenJob {
 public:
  PropertyJob(Node& target, float seconds, TweenValue to, std::function<TweenValue()> get,
              std::function<void(const TweenValue&)> set);

  void StartFrom(TweenValue start);
  void Reverse();

  bool relative = false;

 protected:
  void Show(float progress) override;

 private:
  std::optional<TweenValue> from_;
  TweenValue to_;
  std::function<TweenValue()> get_;
  std::function<void(const TweenValue&)> set_;
};

/// Moves the tweens placed on its timeline, which the scheduler then leaves alone.
class SequenceJob : public TweenJob {
 public:
  explicit SequenceJob(Node& target);

  void Insert(float time, std::shared_ptr<TweenJob> tween);
  void Extend(float seconds) { duration_ += seconds; }
  float end() const { return duration_; }
  void Rewind() override;

  /// Where the last Append began.
  float join_time = 0;

 protected:
  void Show(float progress) override;
  void RestartPass() override;
  void OnEnd() override;

 private:
  struct Entry {
    float time;
    std::shared_ptr<TweenJob> tween;
  };

  void MoveTo(double position);

  std::vector<Entry> entries_;
  double position_ = 0;
};

}  // namespace nook
