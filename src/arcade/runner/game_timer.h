#pragma once

#include <string>

#include "engine/scene/node.h"

namespace nook::arcade::runner {

/// Counts game time down from `startTime`, and reports every frame of that and its end.
class GameTimer : public Node {
 public:
  explicit GameTimer(float start_time) : startTime(start_time) {}

  void StartTimer();

  float startTime;
  /// Starts again after each time-out.
  bool loop = false;
  /// Starts with its scene.
  bool autoStart = true;

  Signal<> OnTimeout;
  /// With the seconds left, which on the last frame may lie just below 0.
  Signal<float> OnTimeChanged;

 protected:
  void OnStart() override;

 private:
  void Advance(float seconds);

  float timer_ = 0;
  Task counting_;
};

/// "01:30": the time left to the nearest second, and never less than none.
std::string CounterText(float seconds);

}  // namespace nook::arcade::runner
