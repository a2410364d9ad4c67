/*
 * Plays the water sorting game by tapping tubes, with attention to what happens while a pour is
 * still moving. The fixture writes a level file from plain tubes, then opens the list and, with
 * Play, the first level. Taps follow each other without a pause, so timing comes from explicit
 * waits. A pour that sorts the board counts as a win when it starts, while an ordinary pour can
 * still be cancelled.
 */
#include <gtest/gtest.h>

#include "arcade/watersort/controller.h"
#include "playtest/driver.h"

namespace nook::arcade::watersort {
namespace {

using Tubes = std::vector<Tube>;

constexpr float kLongerThanAPour = 2.2f;
// Tube 1 into tube 0 gives four units of one colour and wins.
const Tubes kOnePourToGo{{0, 0, 0}, {0}, {}};

class WaterSortScene : public testing::Test {
 protected:
  /// Opens the level list of an Easy mode that has this level `count` times over.
  void ShowLevels(const Tubes& tubes, int count = 2) {
    Json levels = Json::Array();
    // The copies are numbered from 1 without gaps, as the level reader demands.
    for (int no = 1; no <= count; ++no) levels.Push(Level{no, tubes});
    driver.OverrideAsset(LevelPath(GameMode::Easy), Json::Object({{"levels", levels}}).Dump());
    driver.Start("WaterSort");
    driver.TapWhenReady("ModeEasy");
    driver.Settle();
  }

  void Play(const Tubes& tubes, int count = 2) {
    ShowLevels(tubes, count);
    driver.Tap("Level1");
    // The tubes grow in at the start and take no taps until they are done.
    driver.Wait(1.5f);
  }

  void Tap(std::initializer_list<int> tubes) {
    for (int tube : tubes) driver.Tap(board().holders()[tube]);
  }

  LevelManager& board() { return driver.Get<LevelManager>(); }

  playtest::Driver driver;
};

TEST_F(WaterSortScene, ARefusedPourLiftsTheOtherTubeAndALegalOneLandsOnAMixedTube) {
  Play({{0, 1}, {1, 0}, {2, 1}, {}});
  Tap({3});
  EXPECT_FALSE(board().holders()[3]->IsPending()) << "an empty tube stays down";
  // Tube 1 is lifted, but its top 0 does not go onto the 1 of tube 0. The refusal sets it down and
  // lifts tube 0 instead, which then pours its 1 onto the matching top of tube 2.
  Tap({1, 0});
  EXPECT_FALSE(board().holders()[1]->IsPending());
  EXPECT_TRUE(board().holders()[0]->IsPending());
  Tap({2});
  driver.Wait(kLongerThanAPour);
  EXPECT_EQ(board().Contents(), (Tubes{{0}, {1, 0}, {2, 1, 1}, {}}));
}

TEST_F(WaterSortScene, SeparatePoursOverlapButATubeInAPourTakesNoTaps) {
  Play({{3, 0, 0}, {1, 0}, {2, 0}, {2, 1}, {}, {1}});
  // The tap on 0 after 2 is ignored, because 0 is still receiving from 1. Tube 2 stays lifted, is
  // refused by 3, and 3 then pours into 5 while the first pour runs.
  Tap({1, 0, 2, 0, 3, 5});
  driver.Wait(kLongerThanAPour);
  EXPECT_EQ(board().Contents(), (Tubes{{3, 0, 0, 0}, {1}, {2, 0}, {2}, {}, {1, 1}}));
}

TEST_F(WaterSortScene, ATubeThatIsStillGrowingIsNotPouredInto) {
  const Tubes tubes{{0, 1}, {}, {}, {}, {}, {}, {}, {1, 0}};
  Play(tubes);
  driver.Tap("Restart");
  const Holder& last = *board().holders().back();
  // The tubes grow one after another, so there is a moment when the first is ready and the last is
  // visible but still busy.
  driver.Until([&] { return !board().holders()[0]->IsBusy(); });
  Tap({0});
  driver.Until([&] { return last.IsVisible(); });
  ASSERT_TRUE(last.IsBusy());
  driver.Tap(last.WorldPosition());
  driver.Wait(kLongerThanAPour);
  EXPECT_EQ(board().Contents(), tubes);
  // The tops 1 and 0 do not match, so a tap that counted would have lifted the last tube in place
  // of the first.
  EXPECT_TRUE(board().holders()[0]->IsPending());
}

TEST_F(WaterSortScene, ARestartInTheMiddleOfAPourCancelsIt) {
  // Colour 1 lies in two tubes, so the pour does not win and a restart is still allowed.
  const Tubes tubes{{0, 0, 0}, {0}, {1}, {1}};
  Play(tubes);
  Tap({1, 0});
  driver.Wait(0.9f);
  driver.Tap("Restart");
  driver.Wait(4);
  EXPECT_EQ(board().Contents(), tubes);
  EXPECT_EQ(board().CurrentState(), State::Playing);
}

// The tap that starts the sorting pour wins: the level is stored before its liquid has moved, and
// nothing can take the win back.
TEST_F(WaterSortScene, TheWinIsStoredAtTheTapThatStartsTheLastPour) {
  Play(kOnePourToGo);
  Tap({1, 0});
  EXPECT_EQ(board().CurrentState(), State::Over);
  driver.Quit();
  driver.Start("WaterSort");
  EXPECT_EQ(driver.store().GetInt("Easy_Level_Complete"), 1);
  EXPECT_EQ(driver.store().GetFloat("PlayerRankProgressForWaterSoft"), 0.2f);

  driver.TapWhenReady("ModeEasy");
  driver.Settle();
  driver.Tap("Level2");
  driver.Wait(1.5f);
  Tap({1, 0});
  // The pour is in the middle of its movement, as in the cancelled one above, but here it has
  // already won and Restart must do nothing.
  driver.Wait(0.9f);
  driver.Tap("Restart");
  driver.UntilReady("NextLevel");
  EXPECT_EQ(board().Contents(), (Tubes{{0, 0, 0, 0}, {}, {}}));
}

TEST_F(WaterSortScene, TheListTakesOneTapAndNoneOnALockedLevel) {
  driver.store().SetInt("Easy_Level_Complete", 1);
  ShowLevels(kOnePourToGo, 3);
  // One level is complete, so 2 is open and 3 is locked. The tap on Level2 is taken, and those
  // after it must neither load a second board nor go back.
  for (const char* target : {"Level3", "Level2", "Level1", "Back"}) driver.Tap(target);
  driver.Wait(2);
  EXPECT_EQ(board().level().no, 2);
  EXPECT_EQ(driver.FindAll<Holder>().size(), kOnePourToGo.size());
}

TEST_F(WaterSortScene, AWinCannotBeLostOnTheWayToItsPopUpAndTheLastOneEndsTheMode) {
  // The mode has a single level, so there is no next one after the win.
  Play(kOnePourToGo, 1);
  Tap({1, 0});
  driver.Until([&] { return board().CurrentState() == State::Over; });
  for (const char* control : {"Home", "Back", "Restart"}) driver.Tap(control);
  driver.UntilReady("NextLevel");
  const Holder& full = *board().holders()[0];
  // The cork has to sit on the rim of the full tube. The local point is moved to world space to
  // compare the two.
  EXPECT_NEAR(driver.Get("Cork").WorldPosition().y,
              full.ToWorld({0, kHolderSize.y / 2 + kTubeTop}).y, 1);
  EXPECT_EQ(driver.store().GetInt("Easy_Level_Complete"), 1);
  // One step of 0.2 shows that the win was recorded once, in spite of the taps on the way.
  EXPECT_EQ(driver.store().GetFloat("PlayerRankProgressForWaterSoft"), 0.2f);

  driver.Tap("NextLevel");
  driver.Until("You have successfully completed this Game Mode");
  driver.TapWhenReady("Ok");
  driver.UntilScene(kMainMenuScene);
}

TEST_F(WaterSortScene, AModeWithoutItsFileShowsNoProgressAndNoLevels) {
  driver.OverrideAsset(LevelPath(GameMode::Hard), std::nullopt);
  driver.store().SetInt("Hard_Level_Complete", 3);
  driver.store().SetInt("Normal_Level_Complete", 15);
  driver.Start("WaterSort");
  // 15 of 120 levels are 12.5 percent, and the fraction is dropped. A mode with no levels shows 0
  // instead of dividing by their number.
  EXPECT_EQ(driver.TextOf("ModeNormal"), "Normal 12%");
  EXPECT_EQ(driver.TextOf("ModeHard"), "Hard 0%");
  driver.TapWhenReady("ModeHard");
  EXPECT_TRUE(driver.FindAll<ui::LevelTileUI>().empty());
  driver.Key(Key::kBack);
  driver.UntilReady("ModeEasy");
}

TEST(WaterSortLiquid, LiesLevelWhenUprightAndNeverRisesFarOverTheSpout) {
  // The y axis points down, so the highest point of an outline is the one with the smallest y
  // after turning by the tilt.
  const auto top_of = [](const Outline& outline, float tilt) {
    const auto height = [tilt](Vec2 point) { return point.Rotated(tilt).y; };
    return height(std::ranges::min(outline, {}, height));
  };
  // The bands hold one and three units, so their surfaces lie at the heights of 1 and 4 units.
  const std::vector<Outline> upright = LiquidOutlines({{0, 1}, {1, 3}}, 0);
  EXPECT_NEAR(top_of(upright[0], 0), SurfaceY(1), 0.5f);
  EXPECT_NEAR(top_of(upright[1], 0), SurfaceY(4), 0.5f);
  for (float tilt : {kPourTilt, -kPourTilt}) {
    const std::vector<Outline> leaning = LiquidOutlines({{0, 1}, {1, 3}}, tilt);
    for (Vec2 point : leaning.back()) {
      // Points at or beyond the rim may only lie close to the spout, for a tilt to either side.
      if (point.y <= kTubeTop) {
        EXPECT_LT(Distance(point, Spout(tilt)), kTubeWidth / 4);
      }
    }
  }
}

}  // namespace
}  // namespace nook::arcade::watersort
