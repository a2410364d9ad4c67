/*
 * Tests the frame around the plain word puzzles: instruction, questions, win, stored progress and
 * the way back to the menu. Most tests play one small riddle, which the fixture writes into the
 * game's file twice, so index 0 has a next level and index 1 is the last. Others feed the frame
 * damaged or missing data and expect the menu and a line in the log.
 */
#include "engine/base/strings.h"
#include "games/words/missing_letter/level.h"
#include "games/words/plain/fixture.h"
#include "games/words/speed_word/level.h"
#include "games/words/word_rhyme/level.h"
#include "games/words/working_it_out/level.h"

namespace nook::words {
namespace {

class PlainFrameTest : public PlainGame {
 protected:
  // The default of −1 tells a key that was never written from a stored level 0.
  int Stored(const char* key) { return driver_.store().GetInt(key, -1); }

  const WorkingItOutData kRiddle{kTexts, "What is read?", {"BOOK", "BOOKS"}};
};

TEST_F(PlainFrameTest, RunsFromTheInstructionToTheNextLevel) {
  Open("WORKING IT OUT", kRiddle);
  driver_.Until("What to do");
  EXPECT_FALSE(driver_.Sees("A reminder"));
  driver_.TapWhenReady("Start");
  // The question is not yet open 4.3 seconds after Start, but is shown by 5.2.
  driver_.Wait(4.3f);
  EXPECT_FALSE(frame().is_playing());
  driver_.Wait(0.9f);
  driver_.Expect("A reminder");
  driver_.Expect("What is read?");
  EXPECT_TRUE(Contains(driver_.TextOf("RuleCard"), "What to do"));

  // Small letters and a space at the end must not spoil the answer. The field shows capitals and
  // keeps the space.
  player_.Enter("books ");
  EXPECT_EQ(field().text(), "BOOKS ");
  driver_.Wait(1.8f);
  EXPECT_EQ(driver_.Find("CompletePanel"), nullptr);
  driver_.TapWhenReady("Next", 2);
  driver_.Until("Level 2");
  // Stored from zero, while the title counts from one.
  EXPECT_EQ(Stored("GameLevel"), 1);
  EXPECT_EQ(Stored("WORKING IT OUT"), 1);
}

TEST_F(PlainFrameTest, TheWinIsStoredAtOnceEvenOnTheLastLevel) {
  Play("WORKING IT OUT", kRiddle, 1);
  player_.Enter("cook");
  EXPECT_FALSE(IsSolved());
  EXPECT_EQ(Stored("WORKING IT OUT1"), -1);
  player_.Enter("book");
  // Read before the win panel is awaited, so leaving during the celebration loses nothing. The key
  // is the game's name followed by the level index.
  EXPECT_EQ(Stored("WORKING IT OUT1"), 1);

  player_.AwaitWin();
  EXPECT_FALSE(driver_.Shows("Next"));
  driver_.TapWhenReady("Restart");
  driver_.Until("What to do");
  EXPECT_EQ(Stored("GameLevel"), 1);
}

TEST_F(PlainFrameTest, AWinOpensTheNextLevelInTheMenu) {
  StaticDatas::isShowedOffer() = true;
  Play("WORKING IT OUT", kRiddle);
  player_.Enter("book");
  driver_.TapWhenReady("MainMenu");
  driver_.TapWhenReady("Level2");
  driver_.Until("What to do");
  driver_.Expect("Level 2");
}

TEST_F(PlainFrameTest, SomeGamesKeepNoProgressKey) {
  Play("MISSING LETTER", MissingLetterLevelData{kTexts, {{"C_T", "CAT"}}});
  driver_.Type("a");
  driver_.TapWhenReady("Next");
  EXPECT_EQ(Stored("MISSING LETTER0"), 1);
  EXPECT_EQ(Stored("MISSING LETTER"), -1);
}

TEST_F(PlainFrameTest, CanBeLeftAtEveryStage) {
  // Leaves at the instruction, where −1 means that Start is not tapped, then shortly after Start,
  // and last with the question open.
  for (const float seconds_after_ok : {-1.0f, 1.0f, 6.0f}) {
    Open("WORKING IT OUT", kRiddle);
    driver_.UntilReady("Start");
    if (seconds_after_ok > 0) {
      driver_.Tap("Start");
      driver_.Wait(seconds_after_ok);
    }
    driver_.Key(Key::kBack);
    driver_.UntilScene(kMainMenuScene, 1);
  }
}

TEST_F(PlainFrameTest, ASolvedQuestionTakesNoSecondAnswer) {
  SpeedWordQuestion any_word;
  any_word.speedWordDics = SpeedWordDics::GeneralDic;
  Play("SPEED WORD", SpeedWordData{kTexts, {any_word, any_word, any_word}});
  // Any general word solves each of the three questions, so a second Enter with "cat" would count
  // again if the solved field still took it.
  player_.Enter("cat");
  driver_.Tap(field());
  driver_.Key(Key::kEnter);
  driver_.Wait(5);
  EXPECT_EQ(frame().question(), 1);
  driver_.Expect("2/3");
}

TEST_F(PlainFrameTest, BadDataLeadsBackToTheMenu) {
  const auto expect_menu = [&](std::string_view logged) {
    driver_.Load("Games");
    driver_.UntilScene(kMainMenuScene, 1);
    EXPECT_TRUE(driver_.log().Contains(logged)) << logged;
  };
  Open("WORD RHYME", WordRymeData{kTexts, {"CAT"}});
  driver_.store().SetInt("GameLevel", 2);
  expect_menu("there is no level 2");
  // Back to a level that exists, so that the next failure comes from the empty level and not from
  // the number.
  driver_.store().SetInt("GameLevel", 0);
  driver_.OverrideAsset("levels/word_rhyme.json", R"({"wordRymeDatas": [{}]})");
  expect_menu("word_rhyme.json, level 0");
}

TEST_F(PlainFrameTest, AMissingWordListLeadsBackToTheMenu) {
  // An override without a value stands for a file that is not there.
  driver_.OverrideAsset(std::string(dictionary::kGeneral), std::nullopt);
  driver_.Open("WORD RHYME");
  driver_.UntilScene(kMainMenuScene, 1);
  EXPECT_TRUE(driver_.log().Contains("general.txt"));
}

}  // namespace
}  // namespace nook::words
