#include "arcade/shared/win_pop_up.h"

#include <gtest/gtest.h>

#include <climits>

#include "core/settings/static_datas.h"
#include "playtest/driver.h"

namespace nook::arcade {
namespace {

class WinPopUp : public testing::Test {
 protected:
  PopUpWin& Show(float progress) {
    StaticDatas::SetPlayerRankProgress(progress);
    const RankBar bar{StaticDatas::PlayerRankProgress, StaticDatas::SetPlayerRankProgress};
    return driver.Show<PopUpWin>(bar, Action([this] { ++next_levels; }), Action(), "home");
  }

  void SetUp() override { driver.Show(); }

  playtest::Driver driver;
  int next_levels = 0;
};

TEST_F(WinPopUp, EveryFifthFirstWinRaisesTheRankAndEveryFourthWinPassesTheAdScreen) {
  PopUpWin& pop_up = Show(0);
  for (int win = 1; win <= 6; ++win) {
    const bool replay = win == 2;
    pop_up.GameWin(win, !replay);
    driver.Wait(2);
    EXPECT_EQ(StaticDatas::PlayerRank(), win / 6) << win;
    if (win == 6) driver.Tap("Claim");
    driver.UntilReady("NextLevel");
    const Vec2 button = driver.Get("NextLevel").WorldPosition();
    driver.Tap(button);
    driver.Tap(button);
    EXPECT_EQ(driver.Sees("0%"), win == 4) << win;
    driver.Wait(2);
    EXPECT_EQ(next_levels, win);
  }
  EXPECT_EQ(StaticDatas::PlayerRankProgress(), 0);
}

TEST_F(WinPopUp, LeavingBeforeTheBarHasMovedLosesNothing) {
  const std::vector<std::function<void(PopUpWin&)>> ways_out{
      [](PopUpWin& pop_up) { pop_up.Hide(); },
      [this](PopUpWin&) { driver.Show(); },
      [this](PopUpWin&) { driver.Start("Runner"); },
  };
  int rank = 0;
  for (const auto& leave : ways_out) {
    PopUpWin& pop_up = Show(0.8f);
    pop_up.GameWin(1, true);
    driver.Wait(0.3f);
    EXPECT_EQ(StaticDatas::PlayerRank(), rank);
    leave(pop_up);
    driver.Wait(3);
    EXPECT_EQ(StaticDatas::PlayerRank(), ++rank);
    EXPECT_EQ(StaticDatas::PlayerRankProgress(), 0);
  }
}

TEST_F(WinPopUp, AbsurdStoredValuesNeitherOverflowNorStopTheBar) {
  StaticDatas::SetPlayerRank(INT_MAX);
  for (const auto& [before, after] : {std::pair{0.8f, 0.0f}, {-7.0f, 0.2f}}) {
    Show(before).GameWin(1, true);
    driver.Wait(2);
    EXPECT_EQ(StaticDatas::PlayerRankProgress(), after);
    EXPECT_EQ(StaticDatas::PlayerRank(), INT_MAX);
  }
  EXPECT_EQ(driver.log().Problems().size(), 1U);
}

TEST_F(WinPopUp, ItStepsAsideAndComesBackAndALossOffersNoNextLevel) {
  PopUpWin& pop_up = Show(0);
  pop_up.GameWin(1, false);
  pop_up.MiniMizePanel();
  driver.Wait(1);
  EXPECT_EQ(driver.Texts(), std::vector<std::string>{"Continue"});
  driver.Tap("Continue");
  EXPECT_TRUE(driver.CanTap("NextLevel"));

  pop_up.GameLoose();
  driver.Wait(1);
  EXPECT_EQ(driver.Texts(), std::vector<std::string>{"Not this time"});
}

TEST_F(WinPopUp, TheGiftPaysOnceAndSurvivesAVideoWithoutReward) {
  StaticDatas::SetHintsInfo(0);
  auto& gift = driver.Show().Add<GamePlayPriceDialog>();
  gift.Show(1);
  driver.SetVideo(playtest::VideoOutcome::kClosed);
  driver.TapWhenReady("Double");
  driver.Wait(1);
  EXPECT_EQ(StaticDatas::HintsInfo(), 0);
  driver.Tap("Claim");
  driver.Key(Key::kBack);
  EXPECT_EQ(StaticDatas::HintsInfo(), 25);

  driver.Wait(1);
  gift.Show(2);
  driver.SetVideo(playtest::VideoOutcome::kEarned);
  driver.TapWhenReady("Double");
  driver.Wait(1);
  EXPECT_EQ(StaticDatas::HintsInfo(), 75);
  EXPECT_FALSE(gift.is_open());
}

}  // namespace
}  // namespace nook::arcade
