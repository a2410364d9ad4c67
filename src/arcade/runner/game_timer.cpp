#include "arcade/runner/game_timer.h"

#include <fmt/core.h>

#include "engine/services/calendar.h"

namespace nook::arcade::runner {

void GameTimer::StartTimer() {
  timer_ = startTime;
  if (!counting_.running()) counting_ = EachFrame([this](float seconds) { Advance(seconds); });
}

void GameTimer::OnStart() {
  if (autoStart) StartTimer();
}

void GameTimer::Advance(float seconds) {
  if (timer_ > 0) {
    timer_ -= seconds;
    OnTimeChanged.Emit(timer_);
    return;
  }
  std::exchange(counting_, {}).Kill();
  OnTimeout.Emit();
  if (loop) StartTimer();
}

std::string CounterText(float seconds) {
  const int64_t whole = std::lround(std::max(seconds, 0.0f));
  return fmt::format("{:02}:{:02}", whole / DateTime::kSecondsPerMinute,
                     whole % DateTime::kSecondsPerMinute);
}

}  // namespace nook::arcade::runner
