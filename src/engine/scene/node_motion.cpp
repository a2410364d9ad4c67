// The half of Node that starts things over time.

#include "engine/engine.h"
#include "engine/motion/step_job.h"
#include "engine/motion/tween_job.h"
#include "engine/scene/node.h"

namespace nook {
namespace {

constexpr float kShakesPerSecond = 7;

// Calls a function each frame. While the node is inactive the call is skipped but the job lives
// on, so it resumes when the node is switched back. With the node inactive or game time standing
// still, it asks for no frames.
class FrameJob : public Job {
 public:
  FrameJob(Node& node, Stage stage, std::function<void(float)> update)
      : Job(node, stage), update_(std::move(update)) {}

  void Advance(const FrameTime& time) override {
    if (target()->active_in_tree()) update_(time.game);
  }
  bool NeedsFrames(const FrameTime& second) const override {
    return target()->active_in_tree() && second.game > 0;
  }

 private:
  std::function<void(float)> update_;
};

template <class Kind, class... Args>
std::shared_ptr<Kind> Start(Node& node, Args&&... args) {
  auto job = std::make_shared<Kind>(node, std::forward<Args>(args)...);
  node.engine().scheduler().Add(job);
  return job;
}

// A tween of length 0 whose delay is the whole wait. `clock` points at the FrameTime field that
// the wait is counted in, which is all that sets After() and AfterReal() apart.
Tween StartCall(Node& node, float seconds, TweenJob::Clock clock, Action action) {
  const auto job = Start<TweenJob>(node, 0.0f);
  job->clock = clock;
  return Tween(job).Delay(seconds).OnComplete(std::move(action));
}

// Measures the whole path first, then walks it again until the wanted distance is used up. From 0,
// 0 through 30, 0 to 30, 10 the length is 40; a fraction of 0.9 gives 36, which is 6 into the
// second leg: 30, 6.
Vec2 PointAlong(Vec2 from, const std::vector<Vec2>& path, float fraction) {
  float distance = 0;
  Vec2 last = from;
  for (const Vec2 point : path) distance += Distance(std::exchange(last, point), point);
  distance *= std::max(0.0f, fraction);
  for (const Vec2 point : path) {
    const float length = Distance(from, point);
    // A leg of length 0 never passes this test, so nothing is divided by 0. From a fraction of 1
    // on, every leg is skipped and the result is exactly the last point, free of rounding; an
    // empty path gives `from`.
    if (distance < length && fraction < 1) return Lerp(from, point, distance / length);
    distance -= length;
    from = point;
  }
  return from;
}

// Filters its own list, not the scheduler's. Steps and frame functions run in other stages and
// drop out.
std::vector<Job*> TweensOf(const Node& node) {
  std::vector<Job*> jobs = node.engine().scheduler().JobsOf(node);
  std::erase_if(jobs, [](const Job* job) { return job->stage() != Job::Stage::kTween; });
  return jobs;
}

}  // namespace

Tween Node::After(float seconds, Action action) {
  return StartCall(*this, seconds, &FrameTime::delay, std::move(action));
}

Tween Node::AfterReal(float seconds, Action action) {
  return StartCall(*this, seconds, &FrameTime::real, std::move(action));
}

Task Node::Run(Step step) {
  const auto job = Start<StepJob>(*this, std::move(step));
  // The first part of the step runs at once, before Run() returns, so the caller must be ready for
  // its effects.
  if (job->alive()) job->Resume();
  return Task(job);
}

Task Node::EachFrame(std::function<void(float)> update) {
  return Task(Start<FrameJob>(*this, Job::Stage::kUpdate, std::move(update)));
}

Task Node::EachFrameLate(std::function<void(float)> update) {
  return Task(Start<FrameJob>(*this, Job::Stage::kLateUpdate, std::move(update)));
}

Tween Node::TweenTo(TweenValue to, float seconds, std::function<TweenValue()> get,
                    std::function<void(const TweenValue&)> set) {
  return Tween(Start<PropertyJob>(*this, seconds, to, std::move(get), std::move(set)));
}

Tween Node::Animate(float from, float to, float seconds, std::function<void(float)> set) {
  return TweenTo(
      to, seconds, [from] { return from; },
      [set = std::move(set)](const TweenValue& value) { set(value.number()); });
}

Sequence Node::NewSequence() { return Sequence(Start<SequenceJob>(*this)); }

// Goes through SetPosition(), which reads home() anew at each step. The node therefore still
// arrives at `position` if the layout shifts it on the way.
Tween Node::MoveTo(Vec2 position, float seconds) {
  return TweenTo(
      position, seconds, [this] { return this->position(); },
      [this](const TweenValue& value) { SetPosition(value.vector()); });
}

// The world point is turned into the parent's space at each step, so a parent that moves meanwhile
// does not spoil the goal.
Tween Node::MoveToWorld(Vec2 world, float seconds) {
  return TweenTo(
      world, seconds, [this] { return WorldPosition(); },
      [this](const TweenValue& value) { SetWorldPosition(value.vector()); });
}

Tween Node::OffsetTo(Vec2 offset, float seconds) {
  return TweenTo(
      offset, seconds, [this] { return offset_; },
      [this](const TweenValue& value) { SetOffset(value.vector()); });
}

// The fit travels as a third part beside the offset, so both glide on one curve and reach rest,
// offset 0 and fit 1, together. This undoes what MoveInto() set up to hold the node still on
// screen.
Tween Node::Settle(float seconds) {
  const auto pack = [](Vec2 offset, float fit) {
    TweenValue value(offset);
    value.parts[2] = fit;
    return value;
  };
  return TweenTo(
      pack({}, 1), seconds, [this, pack] { return pack(offset_, fit_); },
      [this](const TweenValue& value) {
        offset_ = value.vector();
        fit_ = value.parts[2];
        Redraw();
      });
}

Tween Node::JumpTo(Vec2 position, float height, float seconds) {
  // The third part counts the progress, from which the arc follows.
  TweenValue goal(position);
  goal.parts[2] = 1;
  const auto set = [this, height](const TweenValue& value) {
    const float t = value.parts[2];
    // A parabola that is 0 at both ends and 1 times `height` halfway: for a height of 100 it gives
    // 75 at t = 0.25. It is subtracted because y grows downwards.
    SetPosition(value.vector() - Vec2{0, 4 * height * t * (1 - t)});
  };
  const auto get = [this] { return this->position(); };
  return TweenTo(goal, seconds, get, set).Eased(Ease::kLinear);
}

Tween Node::MoveAlong(std::vector<Vec2> path, float seconds) {
  // Shared by the two functions: `get` notes where the node stands when the tween starts, and the
  // setter measures the path from there.
  const auto start = std::make_shared<Vec2>();
  const auto get = [this, start] {
    *start = position();
    return 0.0f;
  };
  return TweenTo(1, seconds, get, [this, start, path = std::move(path)](const TweenValue& value) {
    SetPosition(PointAlong(*start, path, value.number()));
  });
}

Tween Node::ScaleTo(TweenValue scale, float seconds) {
  return TweenTo(
      scale, seconds, [this] { return scale_; },
      [this](const TweenValue& value) { SetScale(value.vector()); });
}

Tween Node::RotateTo(float degrees, float seconds) {
  return TweenTo(
      degrees, seconds, [this] { return rotation_; },
      [this](const TweenValue& value) { SetRotation(value.number()); });
}

Tween Node::FadeTo(float opacity, float seconds) {
  return TweenTo(
      opacity, seconds, [this] { return opacity_; },
      [this](const TweenValue& value) { SetOpacity(value.number()); });
}

Tween Node::ColorTo(Color color, float seconds) {
  return TweenTo(
      color, seconds, [this] { return color_; },
      [this](const TweenValue& value) { SetColor(value.color()); });
}

// Writes shake_ rather than offset_, so it can run along with a move and position() does not see
// it.
Tween Node::Shake(float seconds, float strength) {
  const auto set = [this, seconds, strength](const TweenValue& value) {
    const float t = value.number();
    // The swing fades with the square of the time left: a strength of 16 is down to 4 halfway.
    // Multiplying by `seconds` keeps the pace the same for any length, so half a second holds 3.5
    // swings.
    shake_.x = strength * (1 - t) * (1 - t) * std::sin(2 * kPi * kShakesPerSecond * seconds * t);
    Redraw();
  };
  const auto job = Start<PropertyJob>(
      *this, seconds, 1, [] { return 0.0f; }, set);
  // At 1 the fading factor is 0, which brings shake_.x back to rest.
  job->on_end = [set] { set(1); };
  // Even progress keeps the swings evenly spaced; a curve would bunch them up.
  return Tween(job).Eased(Ease::kLinear);
}

void Node::KillTweens() {
  for (Job* job : TweensOf(*this)) job->Kill();
}

void Node::CompleteTweens() {
  for (Job* job : TweensOf(*this)) job->Complete();
}

bool Node::IsTweening() const { return !TweensOf(*this).empty(); }

// Takes the jobs of every stage, unlike KillTweens(), but leaves those of the children running.
void Node::CancelAll() {
  for (Job* job : engine_.scheduler().JobsOf(*this)) job->Kill();
}

}  // namespace nook
