/*
 * Plays the line drawing game through a driver that opens its scenes, drags over cells and reads
 * the store back. The fixture puts a tiny level in place before the scene opens, so the routes in
 * the tests can be worked out by hand. Stored values, assets and settings are prepared first, then
 * ShowLevels or Play opens the game, then the test acts. Results are checked on the board itself,
 * in the log and in the store, where the progress of a game is one JSON text under the game's
 * name.
 */
#include <gtest/gtest.h>

#include "arcade/oneline/controller.h"
#include "playtest/driver.h"

namespace nook::arcade::oneline {
namespace {

class OneLineScene : public testing::Test {
 protected:
  void ShowLevels() {
    driver.Start("OneLine");
    driver.TapWhenReady("ModeBeginner");
    driver.Await<LevelList>();
    driver.Settle();
  }

  /// Plays a board of three by two open cells that starts at the top left.
  void Play() {
    // The text holds the width, the height and then a full route through the six cells, beginning
    // with the start cell. The override has to come before ShowLevels, which starts the game.
    driver.OverrideAsset(LevelPath("OneLine", PackType::Beginner, 1), "3,2,0,1,2,5,4,3");
    ShowLevels();
    driver.Tap("Level1");
    driver.Wait(2);
  }

  // Cells are numbered row by row, so cell 5 is block_1_2. The positions are gathered first and
  // then passed in one stroke, since separate drags would lift the finger between cells.
  void Drag(std::initializer_list<int> cells) {
    std::vector<playtest::Target> way;
    for (int cell : cells) {
      way.emplace_back(driver.Get(fmt::format("block_{}_{}", cell / 3, cell % 3)).WorldPosition());
    }
    driver.Drag(way);
  }

  const std::vector<int>& line() { return driver.Get<OneLineGameplayControl>().line()->cells(); }

  playtest::Driver driver;
};

TEST_F(OneLineScene, TheLineFollowsADragFromItsHeadAndAnyFullLineWins) {
  Play();
  EXPECT_EQ(driver.store().GetString("OneLine"),
            R"({"beginner":[],"medium":[],"expert":[],"master":[]})");
  Drag({1, 2});
  EXPECT_EQ(line(), std::vector{0}) << "not from the head";
  // The straight way from 0 to 2 crosses cell 1, which the line must pick up.
  Drag({0, 2, 5});
  EXPECT_EQ(line(), (std::vector{0, 1, 2, 5})) << "a swipe skips no cell";
  // Going back over 2 and 1 shortens the line to 0, 1, and from there it grows to 4 and 3. Four of
  // six cells are covered, so no win may follow.
  Drag({5, 2, 1, 4, 3});
  EXPECT_EQ(line(), (std::vector{0, 1, 4, 3}));
  driver.Wait(2);
  EXPECT_FALSE(driver.Sees("Level 1 complete!"));

  driver.Tap("Restart");
  driver.Wait(1);
  // This route differs from the one in the level text but covers all six cells, which is enough to
  // win.
  Drag({0, 3, 4, 1, 2, 5});
  EXPECT_FALSE(driver.CanTap("Hint")) << "a won board takes no hint";
  // The taps land between the win and its message. None may spend a hint, clear the board or leave
  // the scene.
  for (const char* control : {"Hint", "Restart", "Home", "Back"}) driver.Tap(control);
  driver.Until("Level 1 complete!");
  EXPECT_FALSE(driver.store().Has("Hints"));
  EXPECT_EQ(driver.store().GetString("OneLine"),
            R"({"beginner":[1],"medium":[],"expert":[],"master":[]})");
}

TEST_F(OneLineScene, AWinIsStoredWithTheStrokeThatCompletesTheLine) {
  Play();
  Drag({0, 3, 4, 1, 2, 5});
  // Quitting directly after the stroke leaves no time for the win message, so the result must
  // already be stored.
  driver.Quit();
  driver.Start();
  EXPECT_EQ(driver.store().GetString("OneLine"),
            R"({"beginner":[1],"medium":[],"expert":[],"master":[]})");
  EXPECT_EQ(driver.store().GetFloat("PlayerRankProgress"), 0.2f);
}

// The first hint takes 49 down to 24, which is less than 25, so the second tap opens the store and
// leaves the count alone. The hint also drops cell 3, which is off the level's route, and lays
// three cells of that route after the start.
TEST_F(OneLineScene, AHintCostsTwentyFiveOrOpensTheStore) {
  driver.store().SetInt("Hints", 49);
  Play();
  Drag({0, 3});
  driver.Expect("Hint · 25");
  driver.Tap("Hint");
  driver.Tap("Hint");
  EXPECT_EQ(line(), (std::vector{0, 1, 2, 5}));
  EXPECT_EQ(driver.store().GetInt("Hints"), 24);
  EXPECT_TRUE(driver.Get<StoreController>().is_open());
}

TEST_F(OneLineScene, TheGridOpensOneLevelMoreThanWerePassedWithinThePack) {
  // The entries 999 and -4 match no level. If they counted as passed, four entries would open
  // Level4 as well.
  driver.store().SetString("OneLine", R"({"beginner":[1,2,999,-4]})");
  ShowLevels();
  EXPECT_EQ(driver.Get<ui::LevelTileUI>("Level2").status(), ui::LevelTileUI::Status::kPassed);
  EXPECT_EQ(driver.Get<ui::LevelTileUI>("Level3").status(), ui::LevelTileUI::Status::kActive);
  EXPECT_FALSE(driver.CanTap("Level4"));
}

TEST_F(OneLineScene, BadProgressIsNotOverwrittenAndABadLevelLeadsBackToTheGrid) {
  driver.store().SetString("OneLine", "{broken");
  // Cell 99 does not exist on a board of nine cells.
  driver.OverrideAsset(LevelPath("OneLine", PackType::Beginner, 1), "3,3,0,99");
  ShowLevels();
  driver.Tap("Level1");
  driver.Await<GW_GAME_PLAY>();
  driver.UntilReady("Level1");
  EXPECT_EQ(driver.log().Problems().size(), 2U);
  EXPECT_EQ(driver.store().GetString("OneLine"), "{broken");
}

TEST_F(OneLineScene, EachGameOfTheCatalogueHasARecordOfItsOwn) {
  const std::vector<GameTypeModule> games{{"OneLine", {}}, {"Other", {}}};
  driver.OverrideAsset(std::string(kCataloguePath), Json::Object({{"listGames", games}}).Dump());
  driver.Start("OneLine");
  auto& game = driver.engine().Service<GameManager>();
  EXPECT_EQ(game.game_type().gameName, "OneLine");
  EXPECT_EQ(game.GetGameConfigByName("Third"), nullptr);
  // Starting one game has already made a record for the other one in the catalogue.
  EXPECT_TRUE(driver.store().Has("Other"));

  game.LoadGameData("Other");
  game.SaveGame(PackType::Master, 3);
  EXPECT_NE(driver.store().GetString("Other"), driver.store().GetString("OneLine"));
}

TEST_F(OneLineScene, AnAbsurdPackSizeLeadsToTheMenu) {
  const std::vector<GameTypeModule> games{{"OneLine", {{PackType::Beginner, 2'000'000'000}}}};
  driver.OverrideAsset(std::string(kCataloguePath), Json::Object({{"listGames", games}}).Dump());
  driver.Show();
  driver.engine().scenes().Load("OneLine");
  driver.UntilScene(kMainMenuScene, 1);
  EXPECT_TRUE(driver.log().Contains("a pack cannot have"));
}

TEST_F(OneLineScene, TheLevelEditorLogsWhatWasDrawn) {
  driver.Configure("oneLineLevelEditor", true);
  Play();
  Drag({4, 5, 2});
  // The logged text has the form of a level: width, height, then the cells as drawn. Here the line
  // may begin at cell 4 instead of the level's start.
  EXPECT_TRUE(driver.log().Contains("3,2,4,5,2"));
}

}  // namespace
}  // namespace nook::arcade::oneline
