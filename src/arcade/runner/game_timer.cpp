/*
 * Counts down once per frame; the time-out follows one frame after the tick that reaches 0 or
 * less.
 */
#include "arcade/runner/game_timer.h"

#include <cmath>

#include "core/kits/timers.h"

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
  // The task is let go before the signal, since StartTimer begins a new one only when none is
  // running.
  std::exchange(counting_, {}).Kill();
  OnTimeout.Emit();
  if (loop) StartTimer();
}

std::string CounterText(float seconds) { return MinutesAndSeconds(std::round(seconds)); }

}  // namespace nook::arcade::runner
