/*
 * Runs the question timer, the plain timer and the countdown before a game through driven time,
 * counting warnings and ends. The two timers share the same callbacks but differ in how often they
 * warn and whether they make sounds. Waits add up within a test, so changing one shifts the moment
 * of each later check.
 */
#include <gtest/gtest.h>

#include "core/kits/pop_up_controller.h"
#include "core/kits/timers.h"
#include "engine/services/audio.h"
#include "playtest/driver.h"

namespace nook {
namespace {

class Timers : public testing::Test {
 protected:
  template <class T>
  T& AddTimer() {
    T& timer = screen_.Add<T>();
    timer.OnLittleTimeRemaining = [this] { ++warnings_; };
    timer.OnTimerEnd = [this] { ++ends_; };
    return timer;
  }

  playtest::Driver driver_;
  Node& screen_ = driver_.Show();
  int warnings_ = 0;
  int ends_ = 0;
};

TEST_F(Timers, TheQuestionTimerWarnsOnceAndRingsOnce) {
  auto& timer = AddTimer<StartTimer>();
  timer.TimerStart(90);
  driver_.Wait(0.5f);
  // The display rounds up: 89.5 seconds left still reads 01:30, and half a second reads 00:01.
  driver_.Expect("01:30");
  driver_.Wait(79);
  // 10.5 seconds are left here, still too many for a warning.
  EXPECT_EQ(warnings_, 0);
  driver_.Wait(10);
  driver_.Expect("00:01");
  driver_.Wait(5);
  driver_.Expect("00:00");
  EXPECT_EQ(warnings_, 1);
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(driver_.engine().audio().TimesPlayed("Clock"), 1);
  EXPECT_EQ(driver_.engine().audio().TimesPlayed("ClockAlarm"), 1);

  timer.TimerStart(5);
  // A new count must warn afresh, though the last one already did.
  driver_.Step(2);
  EXPECT_EQ(warnings_, 2);
}

TEST_F(Timers, OnlyANewCountThawsAFrozenTimer) {
  auto& timer = AddTimer<StartTimer>();
  timer.TimerStart(20);
  timer.FreezeTime();
  // Resuming has no effect on a frozen timer, so all 20 seconds remain.
  timer.ResumeTimer();
  driver_.Wait(2);
  EXPECT_EQ(timer.timeRemaining(), 20);

  timer.TimerStart(20);
  driver_.Wait(2);
  timer.TimerStop();
  driver_.Wait(5);
  timer.ResumeTimer();
  driver_.Wait(3);
  // The timer ran for 2 + 3 seconds and the 5 stopped ones do not count: 15 of 20 are left, which
  // fills 0.75 of the bar.
  EXPECT_NEAR(timer.timeRemaining(), 15, 0.1);
  EXPECT_NEAR(timer.timerBar().fill(), 0.75, 0.01);
}

TEST_F(Timers, ThePlainTimerWarnsOnEveryFrameAndIsSilent) {
  AddTimer<Timer>().StartTimer(6);
  driver_.Wait(7);
  // One warning per frame over the last five seconds, give or take two frames.
  EXPECT_NEAR(warnings_, 5 * playtest::Driver::kStepsPerSecond, 2);
  EXPECT_EQ(ends_, 1);
  EXPECT_TRUE(driver_.engine().audio().history().empty());
}

TEST_F(Timers, OkStartsTheGameOnceAfterTheCountdownOrAtOnceWithoutIt) {
  int starts = 0;
  auto& count_down = screen_.Add<CountDownController>();
  auto& pop_up = screen_.Add<PopUPController>(&count_down);
  count_down.RegisteredEvent([&] { ++starts; }, true);
  pop_up.ShowPopUp("Title", "Text");
  driver_.TapWhenReady("Start");
  // A second click during the countdown must not lead to a second start.
  pop_up.OnOKBtnClicked();
  driver_.Wait(0.7f);
  driver_.Expect("Ready");
  driver_.Wait(1.5f);
  driver_.Expect("Go!");
  driver_.Wait(1.6f);
  // 3.8 seconds have passed since the tap; the start comes before 4.2.
  EXPECT_EQ(starts, 0);
  driver_.Wait(0.4f);
  EXPECT_EQ(starts, 1);

  count_down.RegisteredEvent([&] { ++starts; }, false);
  pop_up.ShowPopUp("Title", "Again");
  driver_.TapWhenReady("Start");
  // Without the countdown the tap itself starts the game, so no wait is needed.
  EXPECT_EQ(starts, 2);
}

}  // namespace
}  // namespace nook
