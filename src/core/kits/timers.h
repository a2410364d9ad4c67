#pragma once

#include <string>

#include "engine/scene/node.h"
#include "ui/meters.h"

namespace nook {

/// Whole minutes and whole seconds, as in "01:05".
std::string MinutesAndSeconds(float seconds);

/// What both timers are: a row with a stopwatch and a time that counts down in game time, while
/// the node is active. It asks for frames only while it counts.
class TimerCore : public Node {
 public:
  float timeRemaining() const { return remaining_; }
  /// Shows it too, and neither starts nor stops the count.
  void SetTimeRemaining(float seconds);
  bool timerIsRunning() const { return counting_.running(); }
  /// Counts on from the time that is left, or stops there.
  void SetRunning(bool running);

  /// Shows `seconds` and one more, as a running count does: 00:01 is the last second.
  void DisplayTime(float seconds);
  Label& timeText() const { return *text_; }

  float totalTime = 10;
  /// Below this many seconds, time is short.
  float litleTimer;
  Action OnLittleTimeRemaining;
  Action OnTimerEnd;
  /// When it starts or stops counting, for whatever reason.
  Signal<> running_changed;

 protected:
  explicit TimerCore(float little_time);

  /// The time that is left has changed.
  virtual void ShowTimeLeft() {}
  /// Once a frame while time is short.
  virtual void Warn() { Call(OnLittleTimeRemaining); }
  virtual void End() { Call(OnTimerEnd); }

 private:
  void Count(float seconds);

  Label* text_ = nullptr;
  float remaining_ = 10;
  Task counting_;
};

/// The question timer: it has a bar, ticks once when time is short, rings at zero and can be
/// frozen.
class StartTimer : public TimerCore {
 public:
  /// Shows `total_time`, ready for SetRunning() or TimerStart().
  explicit StartTimer(float total_time = 10);

  /// A new count of `totalTime`, which warns afresh and is not frozen.
  void TimerStart();
  void TimerStart(float time);
  void RestartTimer() { TimerStart(); }
  void RestartTimer(float time) { TimerStart(time); }
  void TimerStop() { SetRunning(false); }
  /// Does nothing while it is frozen.
  void ResumeTimer();
  /// Stops it until the next TimerStart().
  void FreezeTime();
  bool isTimeFreze() const { return frozen_; }
  /// Shows a full bar and this time; the count itself is left as it is.
  void ResetTimeText(float seconds);
  ui::ProgressBar& timerBar() const { return bar_; }

 private:
  void ShowTimeLeft() override;
  void Warn() override;
  void End() override;

  ui::ProgressBar& bar_;
  bool warned_ = false;
  bool frozen_ = false;
};

/// A silent countdown text for a top bar. It warns on every frame while time is short.
class Timer : public TimerCore {
 public:
  Timer();

  void StartTimer() { StartTimer(totalTime); }
  /// Leaves `totalTime` as it is.
  void StartTimer(float time);
  void RestartTimer() { StartTimer(); }
  void RestartTimer(float time) { StartTimer(time); }

 private:
  void Draw(Canvas& canvas) const override;
  void ShowTimeLeft() override;
};

}  // namespace nook
