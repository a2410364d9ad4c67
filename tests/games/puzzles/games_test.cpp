// Where a puzzle has a rule of its own.

#include "core/score/user_score_data_base.h"
#include "engine/base/strings.h"
#include "games/puzzles/clock/controller.h"
#include "games/puzzles/math/level.h"
#include "games/puzzles/puzzle_games.h"
#include "games/puzzles/puzzle_test.h"
#include "games/puzzles/shared/answer_widgets.h"
#include "games/puzzles/shared/clock_face.h"
#include "games/puzzles/shared/status.h"

namespace nook::puzzles {
namespace {

using Math = PuzzleTest;
using Shapes = PuzzleTest;
using Clocks = PuzzleTest;
using TicTok = PuzzleTest;
using PictureMemory = PuzzleTest;
using SpatialClock = PuzzleTest;
using SpatialGrid = PuzzleTest;

// Each type is played through nine Continue taps, though the label counts ten sub-levels.
// AwaitQuestion returns false when no further question comes, which ends the inner loop and brings
// on the Continue button.
TEST_F(Math, ContinueLeadsThroughNineSubLevelsOfEachTypeAndRoundAgain) {
  for (int type = 0; type < 4; ++type) {
    driver.Open("MATH PUZZLES", type);
    PassInstruction(driver);
    for (int sub_level = 1; sub_level <= 9; ++sub_level) {
      driver.Until(fmt::format("lvl {}/10", sub_level));
      while (AwaitQuestion(driver)) {
        driver.Settle();
        driver.Audit();
        TapNextTarget(driver);
      }
      driver.TapWhenReady("Continue");
    }
    driver.Until("lvl 1/10");
  }
  // Nine sub-levels were played in each type, so a 5 under these keys is no running total over all
  // of them.
  EXPECT_EQ(Stored("MathPuzzle_LastQ2"), 5);
  EXPECT_EQ(Stored("TotalCorrectQsOfMathsPuzzle3"), 5);
  EXPECT_EQ(Stored("MathPuzzle1"), 5);
}

TEST_F(Math, AWrongFifthAnswerEndsTheRunWithoutALifeAndKeepsTheSubLevel) {
  // Set beforehand, so that finding 3 again at the end shows that a failed run neither advances
  // nor clears it.
  driver.store().SetInt("MathsSequence", 3);
  Play("MATH PUZZLES", 3);
  // Four right answers, each followed by a wait, leave the fifth question open for the wrong tap.
  // Those four stay stored although the run fails.
  for (int question = 0; question < 4; ++question) {
    SolveQuestion();
    AwaitAnswerable();
  }
  TapWrongly();
  AwaitGameOver(driver);
  EXPECT_EQ(LivesLost(), 0);
  EXPECT_EQ(Stored("MathPuzzle_LastQ3"), 4);
  EXPECT_EQ(Stored("MathsSequence"), 3);
}

TEST_F(Math, EachOperatorSlotIsJudgedByItself) {
  MathsPuzzleOperatorData data;
  data.instructionMessage = "Two slots.";
  // The slots read 8 − 2 + 3 = 9, so the right choices are index 1 and then index 0.
  const MathsPuzzleMultiChoiceQuestion two_slots{"8,#,2,#,3,=,9", {"+", "−", "×"}, {1, 0}};
  // The sub-level holds the same question throughout, so the one after the first has the same two
  // answers.
  data.LevelData.push_back({std::vector(kSubLevelQuestions, two_slots)});
  driver.OverrideAsset(std::string(kOperatorsFile), data.ToJson().Dump());
  Play("MATH PUZZLES", 2);
  driver.Tap("Option1");
  EXPECT_FALSE(timer().timerIsRunning());
  // The repeated tap has no effect: the count stands at 2 after the next tap, and the one life
  // lost further down belongs to the next question.
  driver.Tap("Option1");
  driver.Tap("Option0");
  EXPECT_EQ(run().corrects(), 2);

  AwaitAnswerable();
  driver.Tap("Option0");
  EXPECT_EQ(LivesLost(), 1);
  // The wrong tap has used up the first slot. The same option is now judged against the second
  // one, where it is right.
  driver.TapWhenReady("Option0");
  EXPECT_EQ(run().corrects(), 3);
}

TEST_F(PuzzleTest, AHintIsPaidAgainAfterEachRightTapOfAnOrder) {
  for (const auto& [game, level] : {std::pair{"MATH PUZZLES", 4}, {"TIC-TOK PUZZLES", 0}}) {
    // Refilled for each game, since HintsSpent measures from this balance and the first game has
    // already drawn on it.
    driver.store().SetInt("Hints", kStartHints);
    Play(game, level);
    PressHint();
    TapNextTarget(driver);
    PressHint();
    // A hint costs 25, so 50 means two payments: the first one does not cover the rest of the
    // order.
    EXPECT_EQ(HintsSpent(), 50) << game;
  }
}

TEST_F(PuzzleTest, ARefusedHintStaysLockedOnlyInTicTokAndAnalogies) {
  for (const auto& [game, locked] :
       {std::pair{"TIC-TOK PUZZLES", true}, {"ANALOGIES", true}, {"CLOCK PUZZLES", false}}) {
    // One short of the price of 25, so the tap is refused and Back has to close what it opened.
    driver.store().SetInt("Hints", 24);
    Play(game);
    driver.Tap("Hint");
    driver.Wait(1);
    driver.Key(Key::kBack);
    // The hint can be afforded now, so a button that still takes no tap is held by the earlier
    // refusal and not by the balance.
    driver.store().SetInt("Hints", 25);
    // A locked hint looks it, once the store has gone.
    driver.Wait(1);
    EXPECT_EQ(driver.CanTap("Hint"), !locked) << game;
    // Tapped even where it is locked: the balance then stays at 25, while a working button brings
    // it to 0.
    driver.Tap("Hint");
    EXPECT_EQ(Stored("Hints"), locked ? 25 : 0) << game;
  }
}

TEST_F(Shapes, AnEarlyTapCountsAndNoTimerStartsAfterIt) {
  // Begin and not Play, because Play returns only once the timer runs and the early tap would no
  // longer be early.
  Begin("SHAPE PUZZLES", 2);
  AwaitQuestion(driver);
  driver.Until([&] { return driver.CanTap("Option0"); });
  ASSERT_FALSE(timer().timerIsRunning());
  driver.Tap("Option0");
  // Option0 may be right or wrong here, so either a correct answer or a lost life proves that the
  // tap was judged.
  EXPECT_EQ(run().corrects() + LivesLost(), 1);
  // Gives a timer start that was still due the time to show itself.
  driver.Wait(2);
  EXPECT_FALSE(timer().timerIsRunning());
}

TEST_F(Shapes, AHintIsStillSoldAfterTheAnswerButNotOnceTheOptionsLeave) {
  Play("SHAPE PUZZLES", 0);
  SolveQuestion();
  driver.Tap("Hint");
  AwaitAnswerable();
  SolveQuestion();
  driver.Wait(1.7f);
  driver.Tap("Hint");
  // Two hints were tapped after an answer but only one was paid for: the one at once, not the one
  // 1.7 seconds later.
  EXPECT_EQ(HintsSpent(), 25);
}

TEST_F(Clocks, TheHiddenClockReturnsWithTheAnswer) {
  Play("CLOCK PUZZLES", 3);
  EXPECT_FALSE(driver.Shows("Clock"));
  SolveQuestion();
  driver.Wait(0.4f);
  EXPECT_TRUE(driver.Shows("Clock"));
}

// A wrong answer clears the options at once, while the right one is still swelling.
TEST_F(Clocks, ASwellingOptionThatHasLeftStaysAway) {
  Begin("CLOCK PUZZLES", 0);
  for (int question = 0; question < 5; ++question) {
    AwaitAnswerable();
    // Fetched before the wrong tap, because the test follows this very option after the question
    // is decided.
    const Node* const right = run().NextTarget();
    TapWrongly();
    driver.Wait(1.25f);
    // A swelling that went on after the options were cleared would bring the scale back above 0.
    EXPECT_EQ(right->scale().x, 0);
  }
}

TEST_F(Clocks, AnotherTimeCanBeAskedAndTheOptionsSwitchedOff) {
  Play("CLOCK PUZZLES", 0);
  auto& puzzle = driver.Get<ClockPuzzleBase>();
  const float first = driver.Get<ClockFace>().needles().hour;
  puzzle.TestClock();
  AwaitAnswerable();
  // The hour needle also moves with the minutes, as 285 degrees for 9:30 shows, so it differs even
  // between two times in the same hour.
  EXPECT_NE(driver.Get<ClockFace>().needles().hour, first);
  EXPECT_EQ(run().question_number(), 0);
  puzzle.EnableInteraction(false);
  EXPECT_FALSE(driver.CanTap("Option0"));
}

TEST_F(TicTok, AHintInTheFirstSecondOpensAShadeGridBeforeItsTimer) {
  Begin("TIC-TOK PUZZLES", 1);
  // The tap has to fall while the grid is still being built, so the test cannot use Play, which
  // waits for the timer.
  driver.Until([&] { return run().phase() == QuestionRun::Phase::kBuilding; });
  driver.Tap("Hint");
  driver.Until([&] { return run().is_open(); });
  EXPECT_FALSE(timer().timerIsRunning());
  driver.Wait(0.4f);
  EXPECT_TRUE(timer().timerIsRunning());
}

TEST_F(PictureMemory, ItsOwnNextHandlerStoresTheLevelUnderTheModuleName) {
  Play("PICTURE MEMORY", 2);
  // Calls the handler directly, without finishing the level. From level 2 it must write 3 under
  // both keys.
  run().OnNextLevelButtonClicked();
  driver.Await("Start");
  EXPECT_EQ(Stored("GameLevel"), 3);
  EXPECT_EQ(Stored("PICTURE MEMORY"), 3);
}

TEST_F(TicTok, AHintCutShortByATimeOutLeavesTheNextGridPlayable) {
  Play("TIC-TOK PUZZLES", 2);
  // Tapped without the wait in PressHint, so that the time runs out while the hint is still at
  // work.
  driver.Tap("Hint");
  RunOutOfTime();
  driver.Wait(2.5f);
  EXPECT_FALSE(run().is_open());
  AnswerRightly(driver);
  EXPECT_EQ(run().corrects(), 9);
  EXPECT_EQ(LivesLost(), 1);
}

TEST_F(PictureMemory, ThePictureShowsForFiveSeconds) {
  Begin("PICTURE MEMORY", 0);
  driver.Await("Picture");
  // Looks at 4.9 and again at 5.7 seconds after the picture is found, on either side of the five
  // seconds.
  driver.Wait(4.9f);
  EXPECT_TRUE(driver.Shows("Picture"));
  driver.Wait(0.8f);
  EXPECT_FALSE(driver.Shows("Picture"));
}

TEST_F(PictureMemory, NeitherAWrongAnswerNorATimeOutCostsALife) {
  Play("PICTURE MEMORY");
  TapWrongly();
  AwaitAnswerable();
  RunOutOfTime();
  driver.Wait(5);
  // Still the question that timed out: it was neither skipped nor counted as wrong. Of the level's
  // five only the first is lost, which leaves four to get right.
  EXPECT_EQ(run().question_number(), 1);
  AnswerRightly(driver);
  EXPECT_EQ(run().corrects(), 4);
  EXPECT_EQ(LivesLost(), 0);
}

TEST_F(SpatialClock, TheThirdWrongAnswerEndsTheRun) {
  Play("SPATIAL CLOCK");
  TapWrongly();
  // Starts at 1 because one wrong answer has been given already. The third falls on question
  // number 2, counted from zero, and the player's stored lives stay untouched.
  for (int wrong = 1; wrong < OwnLives::kLives; ++wrong) {
    AwaitAnswerable();
    TapWrongly();
  }
  AwaitGameOver(driver);
  EXPECT_EQ(run().question_number(), 2);
  EXPECT_EQ(LivesLost(), 0);
}

TEST_F(SpatialClock, ATimeOutEndsTheRun) {
  Play("SPATIAL CLOCK");
  SolveQuestion();
  AwaitAnswerable();
  RunOutOfTime();
  // The score is kept as the time-over panel comes, not when it goes.
  EXPECT_EQ(UserScoreDataBase::Instance().GetLevelScores("SPATIAL CLOCK")->at(0).score, 1);
  driver.Tap(run().NextTarget());
  AwaitGameOver(driver);
  // One right answer out of five. The tap on the right option after the time-out adds nothing, or
  // this would read 40%.
  driver.Expect("20%");
  EXPECT_EQ(LivesLost(), 0);
}

TEST_F(SpatialClock, AnAnswerStopsTheNeedlesAndCancelsARotationStillToCome) {
  Play("SPATIAL CLOCK", 3);
  // Answers once early and once late, as the needles may be turning or still waiting to turn when
  // the answer comes.
  for (const float answer_after : {1.0f, 5.0f}) {
    driver.Wait(answer_after);
    SolveQuestion();
    AwaitAnswerable();
    const NeedleAngles start = driver.Get<ClockFace>().needles();
    driver.Wait(1.5f);
    // A rotation left over from the answered question would have moved the minute needle within
    // these 1.5 seconds.
    EXPECT_EQ(driver.Get<ClockFace>().needles().minute, start.minute);
  }
}

TEST_F(SpatialGrid, OnlyFaultlessGridsCountAndATimeOutChangesNothing) {
  Play("SPATIAL GRID", 4);
  EXPECT_EQ(Stored("SpatialGridLevel"), 4);
  // One wrong tap spoils the first grid, even though it is then solved, so at most four of the
  // five can count.
  TapWrongly();
  SolveQuestion();
  AwaitAnswerable();
  RunOutOfTime();
  driver.Wait(5);
  AnswerRightly(driver);
  EXPECT_EQ(run().corrects(), 4);
  EXPECT_EQ(LivesLost(), 0);
}

TEST_F(SpatialGrid, AFoundCellStaysDeadAfterAHintAndTheThirdWrongTapEndsTheRun) {
  Play("SPATIAL GRID", 9);
  // Kept, because NextTarget moves on to another cell once this one is found.
  Node* const found = run().NextTarget();
  driver.Tap(found);
  PressHint();
  driver.Tap(found);
  // Neither the second tap on the found cell nor the hint before it has cost one of the run's own
  // lives.
  EXPECT_EQ(driver.Get<OwnLives>().totalLives(), 3);
  for (int wrong = 0; wrong < OwnLives::kLives; ++wrong) TapWrongly();
  EXPECT_FALSE(timer().timerIsRunning());
  AwaitGameOver(driver);
  // A cell was found, but a grid counts only when it is finished.
  driver.Expect("0%");
}

TEST_F(PuzzleTest, TheAssessmentTestsPlayTheirOwnDataAndLeaveTheGameLevelAlone) {
  // Opening a grid level in the game writes SpatialGridLevel, so these two values would change if
  // a test went the same way.
  driver.store().SetInt("GameLevel", 17);
  driver.store().SetInt("SpatialGridLevel", 1);
  for (const auto& [test, questions] :
       {std::pair{AnalogyTest(), 20}, {SpatialClockTest(), 10}, {SpatialGridTest(), 5}}) {
    driver.Show<HudController>().play_area().Adopt(test.create());
    SolveQuestionRun(driver);
    EXPECT_EQ(run().corrects(), questions);
  }
  EXPECT_EQ(Stored("GameLevel"), 17);
  EXPECT_EQ(Stored("SpatialGridLevel"), 1);
}

TEST_F(PuzzleTest, TheKitsAnswerWidgetsReportIndexAndText) {
  std::string answers;
  const auto note = [&](int index, const std::string& text) {
    answers += fmt::format("{}:{} ", index, text);
  };
  Node& column = driver.Show().AddColumn(ui::kGap, {.width = kFill});
  driver.Tap(column.Add<CheckOptionAnswer>(2, "Owl", note));
  driver.Fill(column.Add<MemoryCircleInputItem>(4, note), "fox");
  driver.Key(Key::kEnter);
  // The text field reports on Enter and in capitals, the option on its tap. Collecting both in one
  // string also checks their order and that neither reports twice.
  EXPECT_EQ(answers, "2:Owl 4:FOX ");
}

}  // namespace
}  // namespace nook::puzzles
