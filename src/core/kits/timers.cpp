/*
 * Counts time down frame by frame and shows it as minutes and seconds, once with a bar and sounds
 * and once as a plain text. While the count runs, a per-frame task calls Count(), which goes
 * through SetTimeRemaining(), so that the text and the ShowTimeLeft() of the subclass follow each
 * change. Under the little time Warn() runs as well, and when nothing is left the count stops
 * before End() runs.
 */
#include "core/kits/timers.h"

#include "core/settings/volumes.h"
#include "engine/engine.h"
#include "engine/graphics/canvas.h"
#include "engine/services/audio.h"

namespace nook {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr float kStartTimerLittleTime = 10;
constexpr float kTimerLittleTime = 5;
constexpr float kBarHeight = 32;
// Fixed, so that the bar does not jitter as the digits change.
constexpr float kTextWidth = 128;
constexpr auto kFeedbackSounds = "SFX";

}  // namespace

std::string MinutesAndSeconds(float seconds) {
  // Negative time counts as 0 and fractions are cut off: 65.9 gives 01:05.
  const int whole = static_cast<int>(std::max(seconds, 0.0f));
  return fmt::format("{:02}:{:02}", whole / kSecondsPerMinute, whole % kSecondsPerMinute);
}

TimerCore::TimerCore(float little_time) : Node(Layout::Row(ui::kGap)), litleTimer(little_time) {
  SetName("Timer");
  Add<Icon>("timer");
  text_ = &Add<Label>({.name = "TimeText", .width = kTextWidth}, MinutesAndSeconds(remaining_),
                      ui::kNote.OneLine());
}

void TimerCore::SetTimeRemaining(float seconds) {
  remaining_ = seconds;
  // Rounded up, so that 00:00 shows only when no time is left: 0.2 still shows 00:01.
  text_->SetText(MinutesAndSeconds(std::ceil(seconds)));
  ShowTimeLeft();
}

void TimerCore::SetRunning(bool running) {
  // Without this, a second start would replace the running task and listeners would hear of a
  // change that did not happen.
  if (running == timerIsRunning()) return;
  if (running) {
    counting_ = EachFrame([this](float seconds) { Count(seconds); });
  } else {
    counting_.Kill();
  }
  running_changed.Emit();
}

// Differs from SetTimeRemaining() at whole numbers: 4.0 shows 00:05 here and 00:04 there.
void TimerCore::DisplayTime(float seconds) { text_->SetText(MinutesAndSeconds(seconds + 1)); }

void TimerCore::Count(float seconds) {
  // The frame that passes zero still comes in here and may leave -0.01, shown as 00:00. The next
  // frame then ends the count.
  if (remaining_ > 0) {
    SetTimeRemaining(remaining_ - seconds);
    if (remaining_ < litleTimer) Warn();
    return;
  }
  Log::Info("Time has run out!");
  remaining_ = 0;
  // Stopped before End(), so that a handler may start a new count without having it stopped here.
  SetRunning(false);
  End();
}

StartTimer::StartTimer(float total_time)
    : TimerCore(kStartTimerLittleTime),
      bar_(Add<ui::ProgressBar>({.name = "TimerBar"}, ui::kHint, ui::kShade, kBarHeight)) {
  timeText().BringToFront();
  // Set before the time, because ShowTimeLeft() divides by it.
  totalTime = total_time;
  SetTimeRemaining(total_time);
}

void StartTimer::TimerStart() {
  engine().audio().StopGroup(kFeedbackSounds);
  warned_ = false;
  frozen_ = false;
  bar_.SetColor(ui::kHint);
  SetTimeRemaining(totalTime);
  SetRunning(true);
}

void StartTimer::TimerStart(float time) {
  totalTime = time;
  TimerStart();
}

void StartTimer::ResumeTimer() {
  if (!frozen_) SetRunning(true);
}

void StartTimer::FreezeTime() {
  TimerStop();
  frozen_ = true;
  bar_.SetColor(ui::kFrost);
}

void StartTimer::ResetTimeText(float seconds) {
  bar_.SetFill(1);
  bar_.SetColor(ui::kHint);
  timeText().SetText(MinutesAndSeconds(seconds));
}

// A total of 0 gives an empty bar instead of a division by zero.
void StartTimer::ShowTimeLeft() { bar_.SetFill(totalTime > 0 ? timeRemaining() / totalTime : 0); }

void StartTimer::Warn() {
  // The exchange returns the old flag, so only the first call of a count gets past; TimerStart()
  // clears it.
  if (std::exchange(warned_, true)) return;
  PlayFeedback("Clock");
  TimerCore::Warn();
}

void StartTimer::End() {
  engine().audio().StopGroup(kFeedbackSounds);
  PlayFeedback("ClockAlarm");
  TimerCore::End();
}

Timer::Timer() : TimerCore(kTimerLittleTime) {
  SetLayout(Layout::Row(ui::kGap / 4, {ui::kGap, 0}));
  SetHeight(ui::kSmallestButton);
  SetColor(ui::kShade);
}

void Timer::StartTimer(float time) {
  SetTimeRemaining(time);
  SetRunning(true);
}

void Timer::Draw(Canvas& canvas) const { canvas.FillRoundedRect(bounds(), size().y / 2, color()); }

// Chosen anew at each change, so the colour goes back when time is added. Exactly 5 seconds is not
// yet short.
void Timer::ShowTimeLeft() { SetColor(timeRemaining() < litleTimer ? ui::kWrong : ui::kShade); }

}  // namespace nook
