/*
 * Plays the falling-number game on its screen, either from the first launch with the guide or from
 * a saved board set up by Resume. A launch sends a square up a column, equal neighbours merge, and
 * AwaitTurn waits until the board has settled. Meanwhile the whole board slides towards a line
 * that ends the run. Many tests therefore measure the slide over a second: 0 means the board is
 * held, more than 0 that the run goes on.
 */
#include "hub/frantic_tally/controller.h"

#include "hub/board/game_over_dialogs.h"
#include "hub/screen_fixture.h"

namespace nook::hub {
namespace {

using playtest::AwaitTurn;

class FranticTallyTest : public HubScreenTest {
 protected:
  /// The top three rows, the lowest first. A 16 up the middle merges three times.
  static constexpr char kChainRows[] = "0,0,16,0,0,2,64,32,0,4,8,2,64,128,2";

  void Resume() {
    std::string empty_rows;
    // Four empty rows of five come first, so the chain rows fill cells 20 to 34 and cell 32 is the
    // top of the middle column. The last argument puts the 16 in the middle launch slot.
    for (int cell = 0; cell < 20; ++cell) empty_rows += "0,";
    SaveBoard(GameId::kFranticTally, empty_rows + kChainRows, "0,0,16,0,0");
    Enter();
  }
  Game2Manager& screen() { return driver_.Get<Game2Manager>(); }
  int NumberAt(int cell) { return screen().game().Map().GetNumber(cell); }
  void TapColumn(int column) {
    driver_.Tap(driver_.Get(fmt::format("Column{}", column)).WorldPosition());
  }
  // Waits for the whole turn to finish; a test that wants to look at or interrupt a chain calls
  // TapColumn instead.
  void Launch(int column) {
    TapColumn(column);
    AwaitTurn(driver_, screen());
  }
  // Returns how far the board moved in that time; merges push it back, so the result can be
  // negative.
  float SlideDuring(float seconds) {
    const float before = screen().game().slide();
    driver_.Wait(seconds);
    return screen().game().slide() - before;
  }
};

TEST_F(FranticTallyTest, TheGuideAimsTheFirstThreeLaunchesAndHoldsTheBoard) {
  Enter();
  for (const char* text :
       {"Tap the screen again and compose more numbers", "Tap this column to launch the squares",
        "Drag the Life bar can change the launch position!"}) {
    // The tap is on column 0, but the guide decides: the first two squares land in column 2 and
    // the third in column 3.
    Launch(0);
    driver_.Expect(text);
    EXPECT_EQ(SlideDuring(1), 0);
  }
  // The two 2s may lie in two cells or already be merged into one 4, and the sum is 4 either way.
  EXPECT_EQ(NumberAt(27) + NumberAt(32), 4);
  EXPECT_EQ(NumberAt(33), 2);
  driver_.Drag(driver_.Get("Next").WorldPosition(), driver_.Get("Slot0").WorldPosition());
  AwaitTurn(driver_, screen());
  driver_.Wait(0.2f);
  EXPECT_EQ(NumberAt(30), 2);
  EXPECT_FALSE(driver_.Shows("Finger"));
  EXPECT_FALSE(driver_.Shows("Hint"));
  // With the guide over, the board slides ten units a second.
  EXPECT_NEAR(SlideDuring(2), 20, 0.5);
}

TEST_F(FranticTallyTest, ARestartBeginsAnUnfinishedGuideAgain) {
  Enter();
  Launch(0);
  Launch(0);
  driver_.TapWhenReady("Restart");
  driver_.Expect("Tap to Start");
  Launch(0);
  // A fresh guide aims its first launch at column 2 again. Had it gone on from the third step, the
  // square would be in column 3.
  EXPECT_EQ(NumberAt(32), 2);
}

TEST_F(FranticTallyTest, AChainGreetsAndPushesTheBoardBackNoFurtherThanItsStart) {
  // Starts the board some way down, so that the chain's push has a distance to undo and must stop
  // at 0.
  driver_.store().SetFloat("LocalData_OldPosY", -200);
  Resume();
  EXPECT_EQ(SlideDuring(1), 0) << "the run starts with the first launch";
  TapColumn(2);
  driver_.Until("Great", 5);
  driver_.Expect("x3");
  driver_.Wait(0.12f);
  EXPECT_NEAR(screen().game().slide(), 0, 1);
  EXPECT_EQ(NumberAt(32), 256);
}

TEST_F(FranticTallyTest, TheHintOfAResumedRunHidesNoSquare) {
  // From a board at its start to one close to the line at 450. At each offset the hint has to lie
  // wholly above or wholly below the rows with squares in the middle column.
  for (const float offset : {0.0f, -109.0f, -110.0f, -440.0f}) {
    driver_.store().SetFloat("LocalData_OldPosY", offset);
    Resume();
    const Rect hint = driver_.Get("Hint").WorldRect();
    EXPECT_TRUE(hint.bottom() < driver_.Get("Cell32").WorldRect().y ||
                hint.y > driver_.Get("Cell22").WorldRect().bottom())
        << offset;
    driver_.Quit();
  }
}

TEST_F(FranticTallyTest, QuittingAtAnyFrameOfAChainLosesNothing) {
  for (int frame = 0; frame < 90; ++frame) {
    SCOPED_TRACE(frame);
    Resume();
    // Taps without waiting, so that the screen is entered again after exactly this many frames,
    // before, during or after the merges.
    TapColumn(2);
    driver_.Step(frame);
    Enter();
    ASSERT_TRUE(AwaitTurn(driver_, screen()));
    // The launch either had not landed, or its chain is played to the end.
    if (NumberAt(32) != 256) Launch(2);
    ASSERT_EQ(NumberAt(32), 256);
    ASSERT_FALSE(screen().game().IsUnsettled());
    driver_.Quit();
  }
}

TEST_F(FranticTallyTest, APropHoldsTheBoardUntilItIsUsedAndCostsNothing) {
  Resume();
  EXPECT_FALSE(driver_.CanTap("Bomb"));
  driver_.Tap("Bomb");
  EXPECT_EQ(screen().CurPropId(), Prop::kNone) << "not before the first launch";
  // The 16 comes to rest in cell 28, below the 128 in cell 33. When the bomb removes the 128, the
  // 16 moves up into its place, which is the value checked below.
  Launch(3);
  driver_.Wait(0.2f);
  EXPECT_TRUE(driver_.CanTap("Bomb"));
  driver_.Tap("Bomb");
  EXPECT_EQ(SlideDuring(1), 0);
  driver_.Tap(driver_.Get("Cell33").WorldPosition());
  AwaitTurn(driver_, screen());
  EXPECT_EQ(NumberAt(33), 16);
  EXPECT_EQ(gems(), 250);
  EXPECT_GT(SlideDuring(1), 0);
}

TEST_F(FranticTallyTest, TheBackKeyOnADialogLeavesThePauseInPlaceAndPaysNothing) {
  // Close enough to the next level for the chain to reach it and open the dialog in the middle of
  // the run.
  driver_.store().SetInt("LocalData_Exp", 399);
  Resume();
  TapColumn(2);
  driver_.Until("Level 2");
  // The key closes the dialog without paying its gems. The board must stay paused until the player
  // resumes, or it would slide on unseen.
  driver_.Key(Key::kBack);
  driver_.Wait(3);
  EXPECT_EQ(gems(), 250);
  EXPECT_EQ(SlideDuring(1), 0);
  driver_.Expect("Paused");
  driver_.Tap("Back");
  driver_.TapWhenReady("Resume");
  EXPECT_GT(SlideDuring(1), 0);
}

TEST_F(FranticTallyTest, AnIdleRunEndsAtTheLineAndAContinueClearsTheLowestRows) {
  Resume();
  Launch(3);
  driver_.Await<GameOverDialog>();
  EXPECT_NEAR(screen().game().slide(), 450, 1);
  EXPECT_FALSE(hub().player.isSavedGame());
  EXPECT_FALSE(driver_.Shows("Continue"));

  hub().dialogs.Close();
  // Shown by hand because this run ended without the offer to continue. Coins takes 100 of the 250
  // gems.
  hub().dialogs.show<Finish>(DialogManager::BackKey::kIgnored, hub(), screen(), 128);
  driver_.TapWhenReady("Coins");
  driver_.Wait(1);
  EXPECT_EQ(gems(), 150);
  // Only three rows held squares, so clearing the lowest rows empties the board, and the slide
  // starts again near 0.
  EXPECT_THAT(screen().game().Map().cells(), testing::Each(0));
  EXPECT_LT(screen().game().slide(), 20);
}

TEST_F(FranticTallyTest, HomeGivesUpTheRunButKeepsTheBestScore) {
  Resume();
  Launch(2);
  driver_.Tap("Back");
  driver_.TapWhenReady("Home");
  driver_.UntilScene(kMainMenuScene);
  // The game id of 0 means that there is no run to resume, and the old score is cleared with it.
  // The record is stored apart and keeps the 210 points of this run.
  EXPECT_EQ(driver_.store().GetInt("LocalData_GameId"), 0);
  EXPECT_EQ(Stored("OldScore"), "0,0,0");
  EXPECT_EQ(Stored("Record_Score"), "0,210,0");
}

}  // namespace
}  // namespace nook::hub
