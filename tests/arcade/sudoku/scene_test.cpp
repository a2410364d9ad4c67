/*
 * Plays sudoku in its real scene, from the reveal of the cells to the win dialog, with saved
 * games, hints, options and a remote configuration. Tests put values in the store before the scene
 * starts, because that is when a saved game is picked up. SudokoGameManager is a view on that same
 * store, so writing through it and reading keys directly are interchangeable. Calling Start a
 * second time acts as leaving and coming back.
 */
#include <gtest/gtest.h>

#include "arcade/sudoku/controller.h"
#include "engine/base/lists.h"
#include "engine/services/audio.h"
#include "engine/services/http.h"
#include "playtest/driver.h"
#include "support/test_server.h"

namespace nook::arcade::sudoku {
namespace {

constexpr char kScene[] = "SudukoGame";

class SudokuScene : public testing::Test {
 protected:
  // The wait lets the reveal of the cells finish. Tests that need its middle start the driver
  // themselves.
  void Start() {
    driver.Start(kScene);
    driver.Wait(1.2f);
  }

  /// Starts on the first level with only its first open cell left to fill, after `seconds` of play.
  void StartOneFromTheEnd(float seconds) {
    DataGame game = level;
    for (DataBlock& block : game.blocks) block.num = block.andNum;
    // The other cells hold their answers, so one right digit wins, and a wrong one must clash with
    // its row, which already holds the other eight.
    game.blocks[open].num = 0;
    settings().SetSavedGame(game);
    settings().SetLastLoaded(0);
    settings().SetGameTime(seconds);
    settings().SetGamePause(false);
    Start();
  }

  void Enter(int cell, int digit) {
    driver.Tap(board().block(cell));
    driver.Tap(fmt::format("Key{}", digit));
  }

  // The button for a new game has another name in the win dialog, so the one to tap depends on
  // whether that dialog is showing at this moment.
  void StartNewGame(const std::string& mode) {
    driver.TapWhenReady(driver.Sees("Sudoku solved!") ? "New game" : "NewGame");
    driver.TapWhenReady("Start" + mode);
  }

  SudokuManager& board() { return driver.Get<SudokuManager>(); }
  const DataGame& game() { return board().board().game(); }
  SudokoGameManager settings() { return SudokoGameManager(driver.store()); }

  playtest::Driver driver;
  // This field has to stay above the three below it, which are computed from it in order of
  // declaration.
  const DataGame level = Assets().Read<DataGame>(LevelPath(GameModeType::Easy, 0));
  const int open = IndexOf(level.Digits(), 0);
  const int answer = level.blocks[open].andNum;
  // The next digit up, with 9 wrapping to 1, so it is in range and never equals the answer.
  const int wrong = answer % kSide + 1;
};

TEST_F(SudokuScene, AGameLeftInMidPlayComesBackAsItWas) {
  Start();
  EXPECT_EQ(game(), level);
  driver.Tap(board().block(open));
  driver.Tap("NotesButton");
  // The swipe from 2 to 4 passes over 3, so three notes are set in one drag.
  driver.Drag("Key2", "Key4");
  EXPECT_EQ(game().blocks[open].hintNum, (Notes{false, true, true, true}));
  driver.Wait(3);
  driver.Tap("Pause");
  // A copy is needed here, since game() refers to a board that is gone after the restart.
  const DataGame left = game();
  const std::string time = driver.TextOf("Time");

  Start();
  // The pause must survive the restart: three seconds pass without moving the clock or uncovering
  // a cell.
  driver.Wait(3);
  EXPECT_EQ(game(), left);
  EXPECT_EQ(driver.TextOf("Time"), time);
  EXPECT_TRUE(board().block(open).covered());
  driver.Tap("Resume");
  driver.Wait(2);
  EXPECT_FALSE(board().block(open).covered());
  EXPECT_NE(driver.TextOf("Time"), time);
}

TEST_F(SudokuScene, AClashIsMarkedAndDoesNotWinButTheRightDigitDoes) {
  // The best time of 30 seconds beats anything this game can reach, as it starts at 75.
  driver.store().SetFloat("HighScoreEasy", 30);
  StartOneFromTheEnd(75);
  Enter(open, wrong);
  driver.Wait(2);
  EXPECT_FALSE(driver.Sees("Sudoku solved!"));
  EXPECT_EQ(board().block(open).color(), kThemes[0].boxWithWorngNum);
  EXPECT_EQ(board().block(open).digit_color(), kThemes[0].wroungNumColor);

  Enter(open, answer);
  driver.Until("Sudoku solved!");
  EXPECT_EQ(driver.TextOf("timeLbl"), GetTimeString(settings().GameTime()));
  EXPECT_EQ(driver.TextOf("bestTimeLbl"), "00 : 30") << "a slower win keeps the best time";
  StartNewGame("Easy");
  driver.Wait(2);
  driver.Expect("Level 2");
  EXPECT_FALSE(driver.Sees("Sudoku solved!"));
}

TEST_F(SudokuScene, ANewGameRightAfterAWinKeepsTheTrueTimeAndShowsNoDialog) {
  StartOneFromTheEnd(75);
  Enter(open, answer);
  // The time is read before any frame can pass, to be compared with the score stored by the win.
  // The new game then starts before the dialog opens, and its mode must not receive that score.
  const float time = settings().GameTime();
  StartNewGame("Hard");
  driver.Wait(3);
  EXPECT_EQ(driver.store().GetFloat("HighScoreEasy"), time);
  EXPECT_FALSE(driver.store().Has("HighScoreHard"));
  EXPECT_FALSE(driver.Sees("Sudoku solved!"));
}

TEST_F(SudokuScene, TheBestTimeIsStoredByTheWinningDigit) {
  StartOneFromTheEnd(75);
  Enter(open, answer);
  const float time = settings().GameTime();
  driver.Quit();
  driver.Start();
  EXPECT_EQ(driver.store().GetFloat("HighScoreEasy"), time);
}

TEST_F(SudokuScene, APauseDuringTheRevealHolds) {
  driver.Start(kScene);
  // A quarter of a second is still inside the reveal. A reveal that ran on would uncover cells or
  // start the clock in spite of the pause.
  driver.Wait(0.25f);
  driver.Tap("Pause");
  driver.Wait(3);
  EXPECT_TRUE(settings().IsGamePause());
  EXPECT_EQ(settings().GameTime(), 0);
  for (int cell = 0; cell < kCellCount; ++cell) EXPECT_TRUE(board().block(cell).covered());
}

TEST_F(SudokuScene, AHintCostsFiveOnlyWhenItChangesACell) {
  driver.store().SetInt("Hints", 9);
  Start();
  driver.Expect("Hint · 5");
  EXPECT_FALSE(driver.CanTap("HintButton")) << "nothing is selected";
  driver.Tap("HintButton");
  EXPECT_EQ(driver.store().GetInt("Hints"), 9) << "nothing is selected";
  // In the starting digits this value can only be found in a given cell.
  driver.Tap(board().block(IndexOf(level.Digits(), answer)));
  EXPECT_FALSE(driver.CanTap("HintButton")) << "a given is selected";
  driver.Tap(board().block(open));
  driver.Tap("HintButton");
  EXPECT_EQ(game().blocks[open].num, answer);
  // Undo takes the digit back but not the price. After 9 - 5 = 4 the second hint cannot be paid,
  // so it opens the store and leaves the cell empty.
  driver.Tap("UndoButton");
  driver.Tap("HintButton");
  EXPECT_EQ(driver.store().GetInt("Hints"), 4);
  EXPECT_EQ(game(), level);
  EXPECT_TRUE(driver.Get<StoreController>().is_open());
}

TEST_F(SudokuScene, OptionsAndThemeAreStoredAndObeyed) {
  StartOneFromTheEnd(0);
  driver.Tap("Settings");
  for (const char* choice : {"Sound", "Highlight clashes", "Mint", "Done"})
    driver.TapWhenReady(choice);
  // The restart shows that the choices were stored. With clash marking off, the wrong digit keeps
  // the plain colour of a selected cell, now from the third theme.
  Start();
  Enter(open, wrong);
  EXPECT_EQ(board().block(open).color(), kThemes[2].boxSelectedColor);
  EXPECT_EQ(driver.engine().audio().TimesPlayed("sound_edit_value"), 0);
}

TEST_F(SudokuScene, BadStoredValuesFallBackToAFreshBoard) {
  driver.store().SetInt("GameMode", 9);
  driver.store().SetInt("SelectedTheme", -1);
  // This one is valid, so the fallback to the Easy mode still opens level 4. The other three
  // values give one logged problem each.
  driver.store().SetInt("LastLoaded_Easy", 4);
  driver.store().SetString("savedGame", R"({"blocks":[]})");
  Start();
  EXPECT_EQ(game(), Assets().Read<DataGame>(LevelPath(GameModeType::Easy, 4)));
  EXPECT_EQ(driver.log().Problems().size(), 3U);
  EXPECT_FALSE(settings().IsGamePause());
}

TEST_F(SudokuScene, ABadLevelLeavesTheBoardAloneAndIsPassedOver) {
  driver.OverrideAsset(LevelPath(GameModeType::Hard, 0), "{}");
  Start();
  StartNewGame("Hard");
  EXPECT_TRUE(driver.log().Contains("Hard/Level_0"));
  EXPECT_EQ(game(), level);
  EXPECT_EQ(settings().GameMode(), GameModeType::Easy);
  // The failed try has moved the counter on, so asking again skips the bad level instead of
  // meeting it forever.
  StartNewGame("Hard");
  EXPECT_EQ(game(), Assets().Read<DataGame>(LevelPath(GameModeType::Hard, 1)));
}

TEST_F(SudokuScene, TheBackKeyQuitsOnlyWhenPressedTwiceInARow) {
  Start();
  for (int press = 0; press < 2; ++press) {
    // Three seconds are long enough for the first press to be forgotten, so the second one asks
    // again instead of quitting.
    driver.Wait(3);
    driver.Key(Key::kBack);
    driver.Until("Press back again to quit game", 1);
  }
  EXPECT_FALSE(driver.quit_requested());
  driver.Key(Key::kBack);
  EXPECT_TRUE(driver.quit_requested());
}

TEST_F(SudokuScene, TheRemoteConfigurationStoresOnlyWhatAGoodReplyHolds) {
  TestServer server;
  driver.Configure("remoteConfigUrl", server.url() + "/config.json");
  driver.store().SetString("ia", "kept");
  // The good reply comes first, and the four bad ones must leave what it stored. The key ia is
  // absent from it and keeps its old value, and the number 2 is stored as text.
  for (const auto& [body, status] : {std::pair{R"({"ba":"one","ri":2,"other":"x"})", 200},
                                     {R"({"ba":"cut off)", 200},
                                     {R"(["ba"])", 200},
                                     {"", 200},
                                     {R"({"ba":"not found"})", 404}}) {
    SCOPED_TRACE(body);
    server.Reply(body, status);
    driver.Start(kScene);
    while (driver.engine().http().busy()) driver.Step();
    EXPECT_EQ(driver.store().GetString("ba"), "one");
    EXPECT_EQ(driver.store().GetString("ri"), "2");
    EXPECT_EQ(driver.store().GetString("ia"), "kept");
  }
  EXPECT_FALSE(driver.store().Has("other"));
  EXPECT_EQ(server.requests().size(), 5U);
}

TEST(SudokuClock, TimeTextsShowHoursOnlyWhenThereAreAny) {
  // Seconds are cut off and not rounded. 3725 is 3600 + 2 * 60 + 5.
  EXPECT_EQ(GetTimeString(59.9f), "00 : 59");
  EXPECT_EQ(GetTimeString(3725), "01 : 02 : 05");
}

}  // namespace
}  // namespace nook::arcade::sudoku
