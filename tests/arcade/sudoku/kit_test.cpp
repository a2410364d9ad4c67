/*
 * Tries the helpers of the sudoku game apart from its board: dialogs, timed gates, toasts, the
 * screen fader and the sound and music players. Each test builds its own driver and mounts just
 * the parts it needs. Time moves through the driver's waits, so the length of a wait decides which
 * stage of a toast or fade is seen.
 */
#include <gtest/gtest.h>

#include "arcade/sudoku/kit/c_utils.h"
#include "arcade/sudoku/kit/dialog_controller.h"
#include "arcade/sudoku/kit/players.h"
#include "arcade/sudoku/kit/screen_fader.h"
#include "core/settings/static_datas.h"
#include "engine/services/audio.h"
#include "playtest/driver.h"

namespace nook::arcade::sudoku {
namespace {

TEST(SudokuKit, DialogsAreRefusedOrStackedAsAsked) {
  playtest::Driver driver;
  auto& dialogs = driver.Show<DialogController>();
  int answers = 0;
  dialogs.ShowYesNoDialog("First", "", [&] { ++answers; }, {});
  // Without a show mode, a dialog asked for while another is open is dropped and not queued. With
  // STACK it covers the first, which returns when the back key closes the upper one.
  dialogs.ShowYesNoDialog("Refused", "", {}, {});
  dialogs.ShowYesNoDialog("Second", "", {}, {}, DialogShow::STACK);
  driver.Settle();
  EXPECT_EQ(driver.Texts(), (std::vector<std::string>{"Second", "No", "Yes"}));
  driver.Key(Key::kBack);
  driver.TapWhenReady("Yes");
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(dialogs.IsDialogShowing());
}

TEST(SudokuKit, AGateOpensAfterItsPeriodAndToastsWaitTheirTurn) {
  playtest::Driver driver;
  Node& screen = driver.Show();
  auto& toast = screen.Add<ToastSuduKo>();
  // With false, an action that was never asked for before is refused instead of being open at
  // once.
  EXPECT_FALSE(CUtils::IsActionAvailable("gift", 2, false));
  toast.ShowMessage("First", 1);
  driver.TapWhenReady(screen.Add<RewardedVideoButton>(toast));
  // Half a second in, the first toast still has its second to run, so the button's message has to
  // wait behind it.
  driver.Wait(0.5f);
  driver.Expect("First");
  EXPECT_FALSE(CUtils::IsActionAvailable("gift", 2));
  driver.Wait(2);
  driver.Expect("Ad is not available now, please wait..");
  EXPECT_TRUE(CUtils::IsActionAvailable("gift", 2));
}

TEST(SudokuKit, ASceneThatFadedOutIsFollowedByOneThatFadesIn) {
  playtest::Driver driver;
  driver.Start("Runner");
  CUtils::LoadScene("NumberBox", true);
  // The old scene stays while the screen darkens. The new one must start almost covered, or it
  // would flash up before fading in.
  driver.Wait(0.3f);
  EXPECT_EQ(driver.scene(), "Runner");
  driver.UntilScene("NumberBox", 0.2f);
  EXPECT_GT(ScreenFader::Instance().opacity(), 0.5f);
  driver.Wait(0.5f);
  EXPECT_TRUE(driver.CanTap("Back"));
}

TEST(SudokuKit, ThePlayersObeyTheirOwnSwitches) {
  playtest::Driver driver;
  auto& sound = driver.Show<Sound>();
  auto& music = sound.Add<Music>();
  const Audio& audio = driver.engine().audio();
  // With the volume at full, a playlist volume of 0 can only come from the switch.
  StaticDatas::SetMusicVolume(1);
  for (bool enabled : {false, true}) {
    sound.SetEnabled(enabled);
    sound.Play("GameWin");
    music.SetEnabled(enabled, false);
    music.Play(Music::Type::MainMusic);
    driver.Wait(1);
    // The sound refused in the first round is not made up for later, so the total after the second
    // is 1.
    EXPECT_EQ(audio.TimesPlayed("GameWin"), enabled ? 1 : 0);
    EXPECT_EQ(audio.playlist_volume(), enabled ? 1 : 0);
  }
}

}  // namespace
}  // namespace nook::arcade::sudoku
