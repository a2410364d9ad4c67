/*
 * Plays the CONNECT screen by dragging between cells and tapping buttons, then checks the board
 * model, the dialogs, the gems and what was stored. Some tests swap in a level of two by two
 * cells, so that one drag wins it; this has to happen before the game is opened. The others use
 * the real levels, mostly solved by the driver.
 */
#include "hub/connect/controller.h"

#include "hub/connect/win_dialog.h"
#include "hub/screen_fixture.h"
#include "hub/widgets/flourishes.h"

namespace nook::hub {
namespace {

class ConnectScreenTest : public HubScreenTest {
 protected:
  const LineBoard& board() { return driver_.Get<G3BoardManager>().model().board(); }
  Vec2 At(int cell) { return driver_.Get(fmt::format("Cell{}", cell)).WorldPosition(); }
  /// A level of one colour, whose short way leaves the lower row empty.
  void UseTinyLevel(const std::string& maps = "[[1,0],[1,0],[1,1],[1,2]]") {
    // Each cell is a pair of colour and place on the line, with place 0 for a dot. The default
    // puts the dots in cells 0 and 1, and the full line runs 0, 2, 3, 1. Its Next, 7, names no
    // existing level.
    driver_.OverrideAsset(
        "hub/Config/G00301.json",
        R"([{"ID":30002,"Next":7,"Level":1,"G003":301,"Row":2,"Col":2,"Target":1,"Maps":")" + maps +
            "\"}]");
  }
};

TEST_F(ConnectScreenTest, JoiningEveryPairIsNotEnough) {
  UseTinyLevel();
  driver_.Open("CONNECT", 0);
  driver_.Drag(At(0), At(1));
  driver_.Wait(3);
  driver_.Expect("every cell must be filled");
  EXPECT_EQ(open_dialogs(), 0);

  // The drag stops in cell 3, beside the other dot in cell 1; lifting the finger there completes
  // the line.
  driver_.Drag({At(0), At(2), At(3)});
  driver_.TapWhenReady("Next");
  EXPECT_EQ(open_dialogs(), 1) << "there is no level 7";
  driver_.Tap("Home");
  driver_.TapWhenReady("Play");
  driver_.Until([&] { return driver_.CanTap("Level30002"); });
}

TEST_F(ConnectScreenTest, NothingTakesAWinAwayDuringItsWave) {
  UseTinyLevel();
  driver_.Open("CONNECT", 0);
  // Waiting for the button first means that the later tap on Restart is refused because of the
  // win, not because the screen was still opening.
  driver_.UntilReady("Restart");
  driver_.Drag({At(0), At(2), At(3)});
  driver_.Tap(At(0));
  driver_.Tap("Restart");
  driver_.Key(Key::kBack);
  EXPECT_EQ(open_dialogs(), 0);
  EXPECT_TRUE(board().CheckIsVictory());
  driver_.Await<G3WinDialog>("", 1);
}

TEST_F(ConnectScreenTest, AWinAndItsAwardAreStoredByTheMoveThatCompletesTheBoard) {
  UseTinyLevel();
  driver_.Open("CONNECT", 0);
  driver_.UntilReady("Restart");
  driver_.Drag({At(0), At(2), At(3)});
  // Quits before the win dialog can appear, so the values found after the new start must have been
  // written by the winning move itself.
  driver_.Quit();
  driver_.Start();
  EXPECT_EQ(Stored("OldScore"), "0,0,30002");
  EXPECT_EQ(driver_.store().GetInt("Hints"), 255);
  EXPECT_EQ(driver_.store().GetInt("LocalData_Exp"), 10);
  EXPECT_EQ(driver_.store().GetInt("LocalData_GameId"), 0) << "no game left to resume";
}

TEST_F(ConnectScreenTest, RestartingClearsTheLines) {
  driver_.Open("CONNECT", 1);
  driver_.Tap("Hint");
  driver_.TapWhenReady("Restart");
  EXPECT_TRUE(board().line(1).empty());
  // A single Cell0 shows that the restart did not leave a second set of cells behind the new one.
  EXPECT_EQ(driver_.FindAll("Cell0").size(), 1U);
}

TEST_F(ConnectScreenTest, OnlyANewHighestLevelIsAwarded) {
  driver_.Open("CONNECT", 0);
  driver_.Solve();
  EXPECT_EQ(gems(), 255);
  EXPECT_EQ(hub().player.exp(), 40);
  driver_.Key(Key::kBack);
  driver_.Tap("Again");
  driver_.Expect("Level 2");
  // Five more gems arrive with the step to Level 2, on top of those for the win. Solving the same
  // level again afterwards adds nothing.
  EXPECT_EQ(gems(), 260);
  EXPECT_EQ(Stored("OldScore"), "0,0,30002");

  driver_.Open("CONNECT", 0);
  driver_.Solve();
  EXPECT_FALSE(driver_.Shows("panel_award"));
  EXPECT_EQ(gems(), 260);
}

TEST_F(ConnectScreenTest, LockedCategoriesAndLevelsDoNotOpen) {
  Choose(GameId::kConnect);
  Enter();
  driver_.TapWhenReady("Category302");
  driver_.Expect("Finish the previous pack first");
  driver_.Tap("Category301");
  // Taps the bare position because the level is locked: the touch must arrive and still open no
  // board.
  driver_.Tap(driver_.Get("Level30002").WorldPosition());
  driver_.Wait(3);
  EXPECT_EQ(driver_.Find<G3BoardManager>(), nullptr);
  driver_.Key(Key::kBack);
  driver_.Expect("0/30");
}

TEST_F(ConnectScreenTest, ADialogShieldsTheBoardEvenInMidDrag) {
  driver_.Open("CONNECT", 0);
  driver_.Press(At(19));
  driver_.MoveTo(At(24));
  // The dialog opens while the finger is down. The move to cell 20 must not reach the line, which
  // keeps the two cells it had.
  driver_.Key(Key::kBack);
  driver_.MoveTo(At(20));
  driver_.Release();
  EXPECT_THAT(board().line(1), testing::ElementsAre(19, 24));
}

TEST_F(ConnectScreenTest, AHintDrawsALineOfTheLevelInPlay) {
  driver_.Open("CONNECT", 1);
  driver_.Tap("Hint");
  driver_.Solve();
  driver_.Tap("Next");
  driver_.Tap("Hint");
  // After Next the hint must use the solution of the new level and not of the one just won. One
  // press draws one line, so colour 2 is still empty.
  EXPECT_EQ(board().line(1), board().level().solution[0]);
  EXPECT_TRUE(board().line(2).empty());
  driver_.Tap("Hint");
  EXPECT_EQ(gems(), 55);
  EXPECT_EQ(driver_.TextOf("Hint"), "Hint · " + GemsText(100));
  EXPECT_FALSE(driver_.CanTap("Hint")) << "too few gems";
}

TEST_F(ConnectScreenTest, AMalformedLevelIsLoggedAndLeavesAWayOn) {
  // One pair cannot describe a board of four cells. The level is refused when it is opened, and
  // the player gets back to a screen with Play.
  UseTinyLevel("[[1,0]]");
  Choose(GameId::kConnect);
  Enter();
  driver_.TapWhenReady("Category301");
  driver_.Tap("Level30002");
  driver_.UntilReady("Play");
  EXPECT_TRUE(driver_.log().Contains("CONNECT level 30002 cannot be played"));
}

}  // namespace
}  // namespace nook::hub
