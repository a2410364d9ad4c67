/*
 * Gives RunResult the outcome of a run and checks stars, rewards and the buttons it offers. Most
 * games are judged by their percentage alone, while maths and trivia also read and write progress
 * in the store. Judging a run can therefore change what the next call sees, and the order of calls
 * within a test matters.
 */
#include "core/game_over/run_result.h"

#include <gtest/gtest.h>

#include "core/settings/static_datas.h"
#include "playtest/driver.h"

namespace nook {
namespace {

class RunRules : public testing::Test {
 protected:
  playtest::Driver driver;
  // Has to stay below driver, since members are initialised in order and this one refers into it.
  Store& store = driver.store();
};

TEST_F(RunRules, RewardsRiseWithThePercentage) {
  struct Case {
    int correct, total, stars, hints, lives;
  };
  // 2 of 7 is about 28.6% and earns nothing, 30% earns one star and 60% two; 99% still earns two,
  // as the third needs a faultless run. A run of no questions counts as 0%.
  for (const Case& run : {Case{2, 7, 0, 0, 0},
                          {3, 10, 1, 0, 0},
                          {6, 10, 2, 10, 0},
                          {99, 100, 2, 10, 0},
                          {10, 10, 3, 20, 1},
                          {0, 0, 0, 0, 0}}) {
    SCOPED_TRACE(run.correct);
    const RunResult result = RunResult::CheckGameName("ANY", 0, run.total, run.correct);
    EXPECT_EQ(result.stars(), run.stars);
    EXPECT_EQ(result.hints(), run.hints);
    EXPECT_EQ(result.lives(), run.lives);
    EXPECT_FALSE(result.offersNext || result.offersContinue);
  }
}

TEST_F(RunRules, NextNeedsAFaultlessRunBeforeTheLastLevel) {
  // Levels count from 0, so 98 still has one after it and 99 is the last.
  EXPECT_TRUE(RunResult::CheckGameName("HALF WORDS", 98, 1, 1).offersNext);
  EXPECT_FALSE(RunResult::CheckGameName("HALF WORDS", 99, 1, 1).offersNext);
  EXPECT_FALSE(RunResult::CheckGameName("ATTENTION", 0, 10, 9).offersNext);
}

TEST_F(RunRules, OnlyAFaultlessMathRunPaysAndMovesItsSubLevel) {
  store.SetInt("MathsSequence", 7);
  const RunResult flawed = RunResult::CheckGameName("MATH PUZZLES", 3, 5, 4);
  // 4 of 5 would earn two stars in other games, but here anything short of faultless earns none.
  EXPECT_EQ(flawed.stars(), 0);
  EXPECT_FALSE(flawed.offersContinue);
  EXPECT_TRUE(RunResult::CheckGameName("MATH PUZZLES", 3, 5, 5).offersContinue);
  // The flawed run left the 7 alone; this faultless one moves it to 8, and the next wraps it to 0.
  EXPECT_EQ(store.GetInt("MathsSequence"), 8);
  RunResult::CheckGameName("MATH PUZZLES", 3, 5, 5);
  EXPECT_EQ(store.GetInt("MathsSequence"), 0);

  const RunResult ordering = RunResult::CheckGameName("MATH PUZZLES", 4, 8, 8);
  // The same game at level 4 earns stars but has no sub-level to continue with.
  EXPECT_EQ(ordering.stars(), 3);
  EXPECT_FALSE(ordering.offersContinue);
}

TEST_F(RunRules, TriviaIsJudgedAndRestartedByBlock) {
  struct Case {
    int last_question;
    bool rewarded, continues;
    int restarts_at;
  };
  StaticDatas::triviaTotalQuestions() = 30;
  store.SetInt("Trivia2", 7);
  // A reward is due when the last question ends a block of ten: 20 qualifies, 13 does not.
  // Restarting goes back to the start of the block just played, so 13 and 20 both return to 10.
  for (const Case& run : {Case{0, true, true, 0},
                          {13, false, true, 10},
                          {20, true, true, 10},
                          {30, true, false, 20}}) {
    SCOPED_TRACE(run.last_question);
    store.SetInt("Trivia_LastQ2", run.last_question);
    const RunResult result = RunResult::CheckGameName("TRIVIA", 2, 30, 25);
    // The 7 stored under Trivia2, out of a block of ten, decides this, not the 25 of 30 passed in.
    EXPECT_EQ(result.percentage(), 70);
    EXPECT_EQ(result.canShowReward, run.rewarded);
    EXPECT_EQ(result.offersContinue, run.continues);
    ResetSubLevel("TRIVIA", 2);
    EXPECT_EQ(store.GetInt("Trivia_LastQ2"), run.restarts_at);
  }
}

}  // namespace
}  // namespace nook
