/*
 * Checks the countdown of the running game at its edges: the text it shows, a timer that starts at
 * zero, and the way back to the menu.
 */
#include "arcade/runner/game_timer.h"

#include <gtest/gtest.h>

#include "playtest/driver.h"

namespace nook::arcade::runner {
namespace {

TEST(RunnerCountdown, RoundsBeforeItSplitsAndNeverShowsLessThanNothing) {
  // Rounding after the split would give 00:60 here. Further down, -0.6 is held at zero.
  EXPECT_EQ(CounterText(59.6f), "01:00");
  EXPECT_EQ(CounterText(89.4f), "01:29");
  EXPECT_EQ(CounterText(-0.6f), "00:00");
}

TEST(RunnerCountdown, ATimerAtExactlyZeroTimesOutOnce) {
  playtest::Driver driver;
  auto& timer = driver.Show().Add<GameTimer>(0.0f);
  int timeouts = 0;
  // The listener is added after the timer was made with no time left, and must still hear the
  // timeout, once over a second of frames.
  timer.Listen(timer.OnTimeout, [&] { ++timeouts; });
  driver.Wait(1);
  EXPECT_EQ(timeouts, 1);
}

TEST(RunnerCountdown, TheRestEndsInTheMenuAfterThirtySeconds) {
  playtest::Driver driver;
  driver.Start("Runner");
  driver.Wait(29);
  driver.Expect("00:01");
  driver.UntilScene(kMainMenuScene, 2);
  EXPECT_EQ(driver.store().GetInt("IsReturnFromMiniGame"), 1);
}

}  // namespace
}  // namespace nook::arcade::runner
