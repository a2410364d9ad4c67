/*
 * Covers the pop-up shown after a level, the rank bar it fills and the gift that a new rank
 * brings. A win has two steps: RecordWin stores progress, rank and gift at the winning move, and
 * GameWin shows the result later. A first win adds a fifth to the bar, and a full bar goes back to
 * zero and raises the rank. Gifts owed are kept in the store until they are paid, so they outlast
 * the pop-up, the scene and the program.
 */
#include "arcade/shared/win_pop_up.h"

#include <gtest/gtest.h>

#include <climits>

#include "core/settings/static_datas.h"
#include "playtest/driver.h"

namespace nook::arcade {
namespace {

class WinPopUp : public testing::Test {
 protected:
  // The bar reaches the stored progress through a getter and a setter, so tests can read the
  // outcome from StaticDatas. The first action counts how often the next level was asked for.
  PopUpWin& Show(float progress) {
    StaticDatas::SetPlayerRankProgress(progress);
    const RankBar bar{StaticDatas::PlayerRankProgress, StaticDatas::SetPlayerRankProgress};
    return driver.Show<PopUpWin>(bar, Action([this] { ++next_levels; }), Action(), "home");
  }

  /// As the games do: the win is recorded at the winning move, and shown a moment later.
  static void Win(PopUpWin& pop_up, int level, bool first_win) {
    pop_up.RecordWin(first_win);
    pop_up.GameWin(level);
  }

  void SetUp() override { driver.Show(); }

  playtest::Driver driver;
  int next_levels = 0;
};

TEST_F(WinPopUp, EveryFifthFirstWinRaisesTheRankAndEveryFourthWinPassesTheAdScreen) {
  PopUpWin& pop_up = Show(0);
  for (int win = 1; win <= 6; ++win) {
    // Win 2 is a replay and adds nothing to the bar, so the fifth first win is win 6. That is why
    // win / 6 gives the expected rank.
    const bool replay = win == 2;
    Win(pop_up, win, !replay);
    driver.Wait(2);
    EXPECT_EQ(StaticDatas::PlayerRank(), win / 6) << win;
    if (win == 6) driver.Tap("Claim");
    driver.UntilReady("NextLevel");
    // The place is kept because the button may be gone by the second tap. Both taps together must
    // lead to one next level.
    const Vec2 button = driver.Get("NextLevel").WorldPosition();
    driver.Tap(button);
    driver.Tap(button);
    // The loading text of the ad screen shows up at win 4, so the replay counts here although it
    // did not count for the rank.
    EXPECT_EQ(driver.Sees("0%"), win == 4) << win;
    driver.Wait(2);
    EXPECT_EQ(next_levels, win);
  }
  EXPECT_EQ(StaticDatas::PlayerRankProgress(), 0);
}

// The rank and its gift are the player's from the winning move on. A gift left unclaimed, however
// the player leaves, is offered at the next win pop-up, a replay's too, and paid once.
TEST_F(WinPopUp, AGiftLeftUnclaimedIsOfferedAgainAndPaidOnce) {
  const std::vector<std::function<void()>> ways_out{
      [] {},  // before the pop-up shows
      [this] {
        driver.Wait(0.3f);
        driver.Show();
      },
      [this] {
        driver.Wait(2);
        driver.Start("Runner");
      },
      [this] {
        driver.Wait(2);
        driver.Quit();
        driver.Start();
      },
  };
  StaticDatas::SetHintsInfo(0);
  int rank = 0;
  for (const auto& leave : ways_out) {
    // Starting at 0.8, one first win fills the bar, so each round earns one rank and one gift and
    // then leaves without claiming.
    PopUpWin& pop_up = Show(0.8f);
    pop_up.RecordWin(true);
    EXPECT_EQ(StaticDatas::PlayerRank(), ++rank);
    EXPECT_EQ(StaticDatas::PlayerRankProgress(), 0);
    if (rank > 1) pop_up.GameWin(1);
    leave();
  }
  EXPECT_EQ(StaticDatas::HintsInfo(), 0);

  PopUpWin& pop_up = Show(0);
  // A replay earns nothing itself, so the four gifts paid here are those left behind in the four
  // rounds.
  Win(pop_up, 1, false);
  for (int paid = 1; paid <= 4; ++paid) {
    driver.TapWhenReady("Claim");
    EXPECT_EQ(StaticDatas::HintsInfo(), paid * GamePlayPriceDialog::kHintAmount);
  }
  driver.Wait(1);
  EXPECT_FALSE(driver.Sees("Claim"));
  // A first win from an empty bar only reaches 0.2, so no further gift is due.
  Win(pop_up, 2, true);
  driver.Wait(3);
  EXPECT_FALSE(driver.Sees("Claim"));
  EXPECT_EQ(StaticDatas::HintsInfo(), 4 * GamePlayPriceDialog::kHintAmount);
  EXPECT_EQ(StaticDatas::PlayerRank(), 4);
}

TEST_F(WinPopUp, AbsurdStoredValuesNeitherOverflowNorStopTheBar) {
  StaticDatas::SetPlayerRank(INT_MAX);
  // A full bar cannot raise a rank that is already INT_MAX, yet it still starts again at 0. The
  // stored -7 is treated as an empty bar, so the win brings it to 0.2.
  for (const auto& [before, after] : {std::pair{0.8f, 0.0f}, {-7.0f, 0.2f}}) {
    Win(Show(before), 1, true);
    driver.Wait(2);
    EXPECT_EQ(StaticDatas::PlayerRankProgress(), after);
    EXPECT_EQ(StaticDatas::PlayerRank(), INT_MAX);
  }
  EXPECT_EQ(driver.log().Problems().size(), 1U);
}

TEST_F(WinPopUp, ItStepsAsideAndComesBackAndALossOffersNoNextLevel) {
  PopUpWin& pop_up = Show(0);
  Win(pop_up, 1, false);
  pop_up.MiniMizePanel();
  driver.Wait(1);
  // While the pop-up is minimised, Continue is the one text on the screen, leaving the board in
  // view.
  EXPECT_EQ(driver.Texts(), std::vector<std::string>{"Continue"});
  driver.Tap("Continue");
  EXPECT_TRUE(driver.CanTap("NextLevel"));

  pop_up.GameLoose();
  driver.Wait(1);
  EXPECT_EQ(driver.Texts(), std::vector<std::string>{"Not this time"});
}

// Two gifts are owed. The video closed early pays nothing and leaves the first gift open, Claim
// then pays 25, and the back key pressed right after it adds nothing. The second is doubled by a
// watched video: 25 + 50 = 75.
TEST_F(WinPopUp, TheGiftPaysOnceAndSurvivesAVideoWithoutReward) {
  StaticDatas::SetHintsInfo(0);
  auto& gift = driver.Show().Add<GamePlayPriceDialog>();
  EXPECT_FALSE(gift.Offer());
  GamePlayPriceDialog::Owe();
  GamePlayPriceDialog::Owe();
  ASSERT_TRUE(gift.Offer());
  driver.SetVideo(playtest::VideoOutcome::kClosed);
  driver.TapWhenReady("Double");
  driver.Wait(1);
  EXPECT_EQ(StaticDatas::HintsInfo(), 0);
  driver.Tap("Claim");
  driver.Key(Key::kBack);
  EXPECT_EQ(StaticDatas::HintsInfo(), 25);

  driver.SetVideo(playtest::VideoOutcome::kEarned);
  driver.TapWhenReady("Double");
  driver.Wait(1);
  EXPECT_EQ(StaticDatas::HintsInfo(), 75);
  EXPECT_FALSE(gift.is_open());
  EXPECT_EQ(GamePlayPriceDialog::Owed(), 0);
}

TEST_F(WinPopUp, ABadStoredCountOfGiftsOwedIsForgottenWithAWarning) {
  for (const int bad : {-3, 5000}) {
    driver.store().SetInt("RankGiftsOwed", bad);
    EXPECT_EQ(GamePlayPriceDialog::Owed(), 0);
    EXPECT_FALSE(driver.Show().Add<GamePlayPriceDialog>().Offer());
  }
  // The count is asked for twice per bad value, by Owed and by Offer, but each value is reported
  // once.
  EXPECT_EQ(driver.log().Problems().size(), 2U);
}

}  // namespace
}  // namespace nook::arcade
