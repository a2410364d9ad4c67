#pragma once

#include <array>
#include <functional>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/motion/ease.h"
#include "engine/motion/task.h"

namespace nook {

class Node;

/// Anything a tween can run between: a number, a vector or a colour.
struct TweenValue {
  std::array<float, 4> parts{};

  TweenValue(float number) : parts{number, number, number, number} {}
  TweenValue(Vec2 vector) : parts{vector.x, vector.y, 0, 0} {}
  TweenValue(Color color) : parts{color.r, color.g, color.b, color.a} {}

  float number() const { return parts[0]; }
  Vec2 vector() const { return {parts[0], parts[1]}; }
  Color color() const { return {parts[0], parts[1], parts[2], parts[3]}; }
};

enum class Loop { kRestart, kYoyo };
inline constexpr int kForever = -1;

/// A change over time, made by a node's operations and shaped by these:
///
///   tile.ScaleTo(1, 0.3f).From(0).Eased(Ease::kOutBack).Delay(0.1f * i).OnComplete(...);
///
/// It starts with the next frame, takes its start value when its delay has passed, follows both
/// time scales, eases out-quad, and dies with its node. A step can `co_await` it.
class Tween : public Task {
 public:
  using Task::Task;

  Tween Eased(Ease ease) const;
  Tween Delay(float seconds) const;
  /// `count` passes in all, or kForever. A yoyo runs every second pass backwards.
  Tween Loops(int count, Loop kind = Loop::kRestart) const;
  /// Jumps to `start` at once and runs from there.
  Tween From(TweenValue start) const;
  /// Jumps to the end value at once and runs back to the present one.
  Tween From() const;
  /// Takes the end value as a distance from the start.
  Tween Relative() const;
  /// Runs on real time, whatever the time scales.
  Tween Unscaled() const;
  /// Dies with `owner` too, and with its CancelAll().
  Tween OwnedBy(Node& owner) const;

  /// Runs once the delay has passed.
  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;

  /// Jumps to the end and runs the callbacks still due. An endless tween is killed.
  void Complete() const;
};

/// Tweens, waits and calls on one timeline. It is linear unless an ease is laid over the whole.
///
///   NewSequence().Append(card.FadeTo(1, 0.3f)).Wait(0.5f).Call([this] { Next(); });
class Sequence : public Tween {
 public:
  using Tween::Tween;

  /// After everything so far.
  Sequence Append(const Tween& tween) const;
  /// Together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float time, const Tween& tween) const;
  Sequence Wait(float seconds) const;
  Sequence Call(Action action) const;
  Sequence CallAt(float time, Action action) const;
};

}  // namespace nook
