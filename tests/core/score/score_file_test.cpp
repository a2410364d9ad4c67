/*
 * Checks how scores are kept in userScore.txt and matched with the installed games. Launch
 * installs a catalogue, shows the program and runs CheckScoreData, which brings the stored scores
 * and the games together. The tests then change scores, often quit, damage or remove files, launch
 * again and read the levels back. The store folder belongs to the driver, so it lasts across a
 * Quit within one test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/catalogue/games_container.h"
#include "core/score/score_json_controller.h"
#include "core/score/user_score_data_base.h"
#include "playtest/driver.h"

namespace nook {
namespace {

GameRow GameOf(const char* name, int levels, int questions) {
  // The numbers are captured by copy, because the function is called after GameOf has returned.
  return {name, "", {.count_levels = [=](const Assets&) {
            return LevelCounts::Numbered(levels, questions);
          }}};
}

class ScoreFile : public testing::Test {
 protected:
  void SetUp() override { Launch(); }

  void Launch(std::vector<GameRow> games = {GameOf("A", 3, 8), GameOf("TRIVIA", 2, 30)}) {
    // The games must be installed before the check below, which lays out levels for the games it
    // finds.
    driver.engine().Service<GamesContainer>().Install({{}, {{"All", std::move(games)}}, {}});
    driver.Show();
    ScoreJsonController::CheckScoreData();
  }

  static UserScoreDataBase& scores() { return UserScoreDataBase::Instance(); }
  // The game must be known, since GetLevelScores gives null for others, and at() throws on a bad
  // index.
  static UserLevelScore Level(int index, const char* game = "A") {
    return scores().GetLevelScores(game)->at(index);
  }
  std::string path() const { return driver.user_folder() + "/userScore.txt"; }

  playtest::Driver driver;
};

TEST_F(ScoreFile, StartsWithOnlyFirstLevelsAndTriviaOpen) {
  EXPECT_FALSE(Level(0).isLocked);
  EXPECT_TRUE(Level(1).isLocked);
  EXPECT_FALSE(Level(1, "TRIVIA").isLocked);
  const Json file = Json::Parse(ReadFile(path()).value());
  EXPECT_EQ(
      file["userScoreData"].items()[0]["levels"].items()[1].Dump(),
      R"({"name":"","index":1,"score":0.0,"percentage":0.0,"totalQuestions":8,"lastQuestion":0,"isLocked":true})");
}

TEST_F(ScoreFile, KeepsTheBestScoreAndOpensTheNextLevelAtEightyPercent) {
  scores().UpdateScore("A", 0, 5);
  scores().UpdateScore("A", 0, 4);
  // The lower 4 did not replace the 5. Halves round to even: 5 of 8 is 62.5 and gives 62, 7 of 8
  // is 87.5 and gives 88.
  EXPECT_EQ(Level(0).percentage, 62);
  EXPECT_TRUE(Level(1).isLocked);
  scores().UpdateScore("A", 0, 7);
  EXPECT_EQ(Level(0).percentage, 88);
  EXPECT_FALSE(Level(1).isLocked);

  scores().UpdateScore("A", 2, 11);
  EXPECT_EQ(Level(2).percentage, 100);
  // A reset takes the score but does not lock the next level again. Level 2 alone then counts, 100
  // over three levels.
  scores().ResetScore("A", 0, 0);
  EXPECT_FALSE(Level(1).isLocked);
  EXPECT_FLOAT_EQ(scores().GetGamePercentage("A"), 100.0f / 3);
  EXPECT_EQ(ScoreJsonController::OverAllScoreText(), "17");
}

TEST_F(ScoreFile, IgnoresUnknownGamesAndLevels) {
  const auto before = ReadFile(path());
  // Names are case-sensitive, and game A has levels 0 to 2 only.
  scores().UpdateScore("a", 0, 8);
  scores().UpdateScore("A", 3, 8);
  scores().ResetScore("A", -1, 0);
  scores().Unlock("A", 3);
  EXPECT_EQ(ReadFile(path()), before);
  EXPECT_EQ(scores().GetLevelScores("a"), nullptr);
}

TEST_F(ScoreFile, KeepsResultsAndSettingsWhenGamesComeGrowOrBreak) {
  scores().UpdateScore("A", 0, 8);
  scores().UpdateScore("TRIVIA", 1, 15);
  driver.store().SetInt("Hints", 7);
  driver.Quit();
  Launch({GameOf("A", 4, 8),
          {"TRIVIA", "", {.count_levels = LevelsIn("missing.json")}},
          GameOf("B", 1, 1)});
  // The one full level now counts among four. TRIVIA keeps its stored levels although its count
  // cannot be read, so 15 of 30 stays 50%.
  EXPECT_EQ(scores().GetGamePercentage("A"), 25);
  EXPECT_TRUE(Level(3).isLocked);
  EXPECT_FALSE(Level(0, "B").isLocked);
  EXPECT_EQ(Level(1, "TRIVIA").percentage, 50);
  EXPECT_TRUE(driver.log().Contains("missing.json"));
  EXPECT_EQ(driver.store().GetInt("Hints"), 7);
}

TEST_F(ScoreFile, ADamagedFileGivesWayToTheSpareCopy) {
  scores().UpdateScore("A", 0, 8);
  scores().Unlock("A", 2);
  // An empty file, one cut off, and valid JSON with a number in place of the list.
  for (const char* damage : {"", "{\"userScoreData\": [", "{\"userScoreData\": 3}"}) {
    driver.Quit();
    std::filesystem::remove(path());
    std::ofstream(path()) << damage;
    Launch();
    EXPECT_EQ(Level(0).percentage, 100) << damage;
  }
}

TEST_F(ScoreFile, WithoutASpareCopyTheUndamagedGamesAreKept) {
  scores().UpdateScore("A", 0, 8);
  driver.Quit();
  std::filesystem::remove(path() + ".spare");
  // The cut falls at TRIVIA's name, so game A before it is still whole.
  std::filesystem::resize_file(path(), ReadFile(path())->find("TRIVIA"));
  Launch();
  EXPECT_EQ(Level(0).percentage, 100);
  EXPECT_EQ(scores().GetLevelScores("TRIVIA")->size(), 2u);
}

TEST_F(ScoreFile, AResultThatCannotBeSavedIsNotLostToTheNextLoad) {
  std::filesystem::remove(path());
  // A folder that is not empty stands where the file belongs, so the save fails. The later check
  // must then keep the score in memory.
  std::filesystem::create_directories(path() + "/in the way");
  scores().UpdateScore("A", 0, 8);
  ScoreJsonController::CheckScoreData();
  EXPECT_EQ(Level(0).percentage, 100);
  EXPECT_FALSE(driver.log().Problems().empty());
}

TEST_F(ScoreFile, AnImpossibleStoredScoreGivesWayToTheNextRun) {
  std::ofstream(path()) << R"({"userScoreData": [{"gameName": "A", "levels": [{"score": 1e9}]}]})";
  ScoreJsonController::CheckScoreData();
  // Kept as the best score, 1e9 would never be beaten by 7.
  scores().UpdateScore("A", 0, 7);
  EXPECT_EQ(Level(0).percentage, 88);
  EXPECT_FALSE(Level(1).isLocked);
}

}  // namespace
}  // namespace nook
