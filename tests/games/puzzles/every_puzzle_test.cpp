// What holds for many puzzle types alike, checked on each of them.

#include "core/hud/demo.h"
#include "engine/base/strings.h"
#include "engine/services/translator.h"
#include "games/puzzles/puzzle_test.h"
#include "games/puzzles/shapes/level.h"
#include "games/puzzles/tic_tok/level.h"

namespace nook::puzzles {
namespace {

struct Puzzle {
  const char* game;
  int level;
  /// Hints spent by two presses in the first question and one in the second.
  int hint_cost = 50;
  /// Whether a hint can still be had between the answer and the next question.
  bool sold_after_answer = false;
};

// Test names may hold only letters, digits and underscores, so "TIC-TOK PUZZLES" at level 2
// becomes TIC_TOK_PUZZLES_2.
std::string NameOf(const testing::TestParamInfo<Puzzle>& info) {
  return fmt::format("{}_{}", ReplaceAll(ReplaceAll(info.param.game, " ", "_"), "-", "_"),
                     info.param.level);
}

// Levels count from 0. This list also feeds the fifty-seed test, so an entry added here is played
// fifty times more.
const std::vector<Puzzle> kMadeAtRunTime{{"MATH PUZZLES", 4},
                                         {"SHAPE PUZZLES", 0, 50, true},
                                         {"SHAPE PUZZLES", 1, 50, true},
                                         {"SHAPE PUZZLES", 2, 50, true},
                                         {"CLOCK PUZZLES", 0},
                                         {"CLOCK PUZZLES", 1},
                                         {"CLOCK PUZZLES", 2},
                                         {"CLOCK PUZZLES", 3},
                                         {"CLOCK PUZZLES", 4},
                                         {"CLOCK PUZZLES", 5},
                                         {"TIC-TOK PUZZLES", 0},
                                         {"TIC-TOK PUZZLES", 1},
                                         {"TIC-TOK PUZZLES", 2}};
const std::vector<Puzzle> kSetQuestions{{"MATH PUZZLES", 0}, {"MATH PUZZLES", 1},
                                        {"MATH PUZZLES", 2}, {"MATH PUZZLES", 3},
                                        {"ATTENTION", 0},    {"ANALOGIES", 0}};
// These puzzles are left out of the tests on lives and time-outs. The 25 means that the three
// presses of the hint test are charged once in all.
const std::vector<Puzzle> kWithoutLifeRule{
    {"PICTURE MEMORY", 0, 50, true}, {"SPATIAL CLOCK", 0, 50, true}, {"SPATIAL GRID", 0, 25}};

// Joins the puzzle fixture with a parameter, so that one test body runs for each puzzle in the
// lists below.
class EachPuzzle : public PuzzleTest, public testing::WithParamInterface<Puzzle> {
 protected:
  void PlayIt() { Play(GetParam().game, GetParam().level); }
};

TEST_P(EachPuzzle, ChargesForAHintOnlyWhenItShowsANewOne) {
  Begin(GetParam().game, GetParam().level);
  driver.Wait(0.3f);
  // The question can't be answered yet, so a press must cost nothing if the button can be tapped
  // at all.
  if (driver.CanTap("Hint")) driver.Tap("Hint");
  EXPECT_EQ(HintsSpent(), 0);

  AwaitAnswerable();
  EXPECT_EQ(driver.TextOf("Hint"), "Hint · 25");
  driver.Tap("Hint");
  EXPECT_EQ(HintsSpent(), 25);
  driver.Wait(0.3f);
  EXPECT_EQ(run().NextTarget()->color(), ui::kHint);
  driver.Wait(2);
  // This repeats the hint for the same question and is free. With the usual cost the sum is 25 for
  // the first press, 0 for this one and 25 in the next question, which makes 50.
  PressHint();
  SolveQuestion();
  EXPECT_EQ(driver.CanTap("Hint"), GetParam().sold_after_answer) << "after the answer";
  AwaitAnswerable();
  PressHint();
  EXPECT_EQ(HintsSpent(), GetParam().hint_cost);
}

TEST_P(EachPuzzle, ItsDemoIsSilentAndReadable) {
  // The Russian texts are the longer ones.
  ASSERT_TRUE(driver.engine().translator().SetLanguage("ru"));
  driver.Open(GetParam().game, GetParam().level);
  // Eight looks 2.5 seconds apart follow the demo for 20 seconds, so that its later steps are
  // audited too.
  for (int look = 0; look < 8; ++look) {
    driver.Wait(2.5f);
    driver.Audit();
  }
  for (const char* sound : {"OptionAppear", "Correct", "CardFlip"}) {
    EXPECT_EQ(driver.engine().audio().TimesPlayed(sound), 0);
  }
  driver.Tap("Start");
  // The demo is removed in the frame after the tap and not during it.
  driver.Step();
  EXPECT_EQ(driver.Find<Demo>(), nullptr);
}

// The prefixes keep the three groups apart, since a suite can't be instantiated twice under one
// name.
INSTANTIATE_TEST_SUITE_P(Random, EachPuzzle, testing::ValuesIn(kMadeAtRunTime), NameOf);
INSTANTIATE_TEST_SUITE_P(Set, EachPuzzle, testing::ValuesIn(kSetQuestions), NameOf);
INSTANTIATE_TEST_SUITE_P(Own, EachPuzzle, testing::ValuesIn(kWithoutLifeRule), NameOf);

// A suite of its own lets these tests run on two of the lists, without repeating the tests of
// EachPuzzle.
class WithLifeRule : public EachPuzzle {};

TEST_P(WithLifeRule, AWrongAnswerCostsOneLifeAndTheQuestion) {
  PlayIt();
  // The right target is fetched before the mistake. Tapping it afterwards must change nothing, as
  // the question is already lost.
  Node* const right = run().NextTarget();
  TapWrongly();
  driver.Tap(right);
  AwaitQuestionNumber(1);
  EXPECT_EQ(LivesLost(), 1);
  EXPECT_EQ(run().corrects(), 0);
}

TEST_P(WithLifeRule, ATimeOutIsTheOnlyVerdictOnItsQuestion) {
  PlayIt();
  // A position is kept and not the node, because the taps go on until the next question and the
  // node may be gone by then.
  const Vec2 right = run().NextTarget()->WorldRect().centre();
  RunOutOfTime();
  // Right answers and hints are tried again and again until the next question comes; none may
  // score, cost a hint or take a second life.
  while (run().question_number() == 0) {
    driver.Tap(right);
    driver.Tap("Hint");
    driver.Wait(0.1f);
  }
  EXPECT_FALSE(timer().timerIsRunning());
  EXPECT_EQ(run().corrects(), 0);
  EXPECT_EQ(LivesLost(), 1);
  EXPECT_EQ(HintsSpent(), 0);
  EXPECT_EQ(driver.engine().audio().TimesPlayed("Correct"), 0);
  AnswerRightly(driver);
  // Question 0 was lost to the clock and the later ones were answered, so the right answers stay
  // one behind: 1 when the number is 2.
  EXPECT_EQ(run().corrects(), run().question_number() - 1);
}

TEST_P(WithLifeRule, AQuestionSolvedInItsLastMomentDoesNotTimeOut) {
  PlayIt();
  SolveQuestion();
  // The time left is shorter than the pause before the next question, so a clock still running
  // after the answer would sound the alarm.
  timer().SetTimeRemaining(0.05f);
  AwaitQuestionNumber(1);
  EXPECT_EQ(driver.engine().audio().TimesPlayed("ClockAlarm"), 0);
  EXPECT_EQ(run().corrects(), 1);
}

INSTANTIATE_TEST_SUITE_P(Random, WithLifeRule, testing::ValuesIn(kMadeAtRunTime), NameOf);
INSTANTIATE_TEST_SUITE_P(Set, WithLifeRule, testing::ValuesIn(kSetQuestions), NameOf);

// Takes no part of the puzzle fixture, since each seed needs a fresh driver of its own.
class RandomPuzzle : public testing::TestWithParam<Puzzle> {};

TEST_P(RandomPuzzle, IsWonUnderFiftySeeds) {
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    Driver driver({.seed = seed});
    driver.Open(GetParam().game, GetParam().level);
    // Stops at the first seed that fails and names it, so that the same game can be played again.
    // The 13 puzzles make 650 games in all.
    ASSERT_NO_THROW(driver.Solve()) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(All, RandomPuzzle, testing::ValuesIn(kMadeAtRunTime), NameOf);

// The sweep audits the first question of a level only.
TEST_F(PuzzleTest, EveryWrittenQuestionFitsItsScreenWithItsVerdict) {
  for (const auto& [game, levels] :
       {std::pair{"ATTENTION", 20}, {"ANALOGIES", 40}, {"PICTURE MEMORY", 20}}) {
    for (int level = 0; level < levels; ++level) {
      Begin(game, level);
      // The loop ends when the level has no further question. Each audit comes after the answer,
      // so the verdict is on the screen together with the question.
      while (AwaitQuestion(driver)) {
        TapNextTarget(driver);
        driver.Settle(0.1f, 1);
        driver.Audit();
      }
    }
  }
}

TEST_F(PuzzleTest, EachGameIsReachedThroughTheMenusAndAWinOpensItsSecondLevel) {
  for (const char* game :
       {"MATH PUZZLES", "SHAPE PUZZLES", "CLOCK PUZZLES", "TIC-TOK PUZZLES", "ATTENTION",
        "ANALOGIES", "PICTURE MEMORY", "SPATIAL CLOCK", "SPATIAL GRID"}) {
    SCOPED_TRACE(game);
    // A new driver for each game starts with nothing won, so "Level2" can only be opened by the
    // win just before it.
    Driver player;
    player.Start("MainMenu");
    player.TapWhenReady("Close");
    player.TapWhenReady(player.Await(game));
    player.TapWhenReady("Level1");
    player.UntilScene("Games");
    SolveQuestionRun(player);
    player.Tap("Home");
    player.TapWhenReady("Level2");
    player.UntilScene("Games");
    // Levels are stored from 0, so the second one is 1.
    EXPECT_EQ(player.store().GetInt("GameLevel"), 1);
  }
}

TEST_F(PuzzleTest, EveryPictureCanBeDrawn) {
  // Gathers the pictures named in both data files, so one added to either is checked for missing
  // glyphs without a change here.
  std::vector<std::string> pictures = Assets().Read<TicTokDataBase>(kTicTokFile).emojis;
  for (const auto& category :
       Assets().Read<ShapeCategoryContainer>(kShapeCategoriesFile).categories) {
    pictures.insert(pictures.end(), category.shapeSprites.begin(), category.shapeSprites.end());
  }
  Node& sheet = driver.Show().Add({.width = kFill}, Layout::Wrap(4));
  for (const std::string& picture : pictures) {
    EXPECT_FALSE(sheet.Add<Emoji>(picture, 64).LacksGlyphs()) << picture;
  }
}

TEST_F(PuzzleTest, DamagedDataLeadsToTheMenuWithALogLine) {
  const std::pair<const char*, const char*> cases[]{
      {"MATH PUZZLES", "math/calculation"}, {"SHAPE PUZZLES", "shapes/categories"},
      {"CLOCK PUZZLES", "clock"},           {"TIC-TOK PUZZLES", "tic_tok"},
      {"ATTENTION", "concentration"},       {"ANALOGIES", "analogy"},
      {"PICTURE MEMORY", "picture_memory"}, {"SPATIAL CLOCK", "spatial_clock"},
      {"SPATIAL GRID", "spatial_grid"}};
  for (const auto& [game, name] : cases) {
    const std::string file = fmt::format("levels/{}.json", name);
    // The text is valid JSON, so parsing succeeds and it is the missing content that has to be
    // noticed.
    driver.OverrideAsset(file, "{}");
    driver.Open(game, 0);
    driver.UntilScene("MainMenu");
    EXPECT_TRUE(driver.log().Contains(file));
  }
}

TEST_F(PuzzleTest, AStoredLevelOutOfRangePlaysTheFirst) {
  for (const char* game : {"MATH PUZZLES", "ATTENTION", "ANALOGIES", "SPATIAL GRID"}) {
    driver.Open(game, 0);
    // Opening the game has stored a good level, so the bad ones are written afterwards and the
    // scene is loaded again to read them. One lies above the range and one below it.
    driver.store().SetInt("GameLevel", 99);
    driver.store().SetInt("MathPuzzleCalculation", -3);
    driver.Load("Games");
    driver.Solve();
    // The stored number itself is put back to 0, and not just replaced while playing.
    EXPECT_EQ(Stored("GameLevel"), 0) << game;
  }
}

}  // namespace
}  // namespace nook::puzzles
