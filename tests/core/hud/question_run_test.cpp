#include "core/hud/question_run.h"

#include <gtest/gtest.h>

#include "core/score/user_score_data_base.h"
#include "core/settings/static_datas.h"
#include "playtest/bots/hud_steps.h"

namespace nook {
namespace {

using playtest::Driver;

/// What a faultless run stores: the score, the reward of three stars and the game's own progress.
struct Kept {
  float percentage = 0;
  int hints = 0;
  int lives = 0;
  int progress = 0;

  bool operator==(const Kept&) const = default;
};

struct Case {
  const char* game;
  /// Of the first level's questions.
  float percentage;
  /// Where the game keeps its progress, and its value after the run.
  const char* key;
  int progress;
};

void PrintTo(const Kept& kept, std::ostream* out) {
  *out << kept.percentage << "% " << kept.hints << " hints " << kept.lives << " lives, progress "
       << kept.progress;
}

/// Answers rightly `taps` times, or to the end of the run when `taps` is null; returns the taps.
int AnswerRightly(Driver& driver, const Case& game, std::optional<int> taps = {}) {
  driver.Open(game.game);
  playtest::PassInstruction(driver);
  int tapped = 0;
  while (tapped != taps && playtest::AwaitQuestion(driver)) {
    playtest::TapNextTarget(driver);
    ++tapped;
  }
  return tapped;
}

/// What the next launch finds.
Kept Relaunch(Driver& driver, const Case& game) {
  driver.Quit();
  driver.Start();
  const UserLevelScore& score = UserScoreDataBase::Instance().GetLevelScores(game.game)->at(0);
  return {score.percentage, StaticDatas::HintsInfo(), StaticDatas::LivesInfo(),
          driver.store().GetInt(game.key)};
}

TEST(QuestionRun, AWinIsKeptFromTheLastAnswerAndPaidOnce) {
  const Case cases[] = {{"HALF WORDS", 100, "GameLevel", 0},
                        {"MATH PUZZLES", 100, "MathPuzzleCalculation", 1},
                        {"TRIVIA", 33, "Trivia_LastQ0", 10}};
  for (const Case& game : cases) {
    const Kept earned{game.percentage, 250 + 20, 25 + 1, game.progress};

    Driver seen_through;
    const int taps = AnswerRightly(seen_through, game);
    playtest::ExpectFullScore(seen_through);
    seen_through.Wait(3);
    seen_through.TapWhenReady("Home");
    seen_through.UntilScene(kMainMenuScene);
    EXPECT_EQ(Relaunch(seen_through, game), earned) << game.game;

    Driver left_at_once;
    AnswerRightly(left_at_once, game, taps);
    EXPECT_EQ(Relaunch(left_at_once, game), earned) << game.game;
  }
}

TEST(QuestionRun, ALastQuestionThatRunsOutOfTimeKeepsTheRunBeforeItsPanelGoes) {
  const Case math{"MATH PUZZLES", 80, "MathPuzzleCalculation", 0};
  Driver driver;
  AnswerRightly(driver, math, 4);
  playtest::AwaitQuestion(driver);
  driver.Until("Time is up!", 31);
  // Four of five earn one star, and nothing else.
  EXPECT_EQ(Relaunch(driver, math), (Kept{80, 250, 25, 0}));
  EXPECT_FALSE(UserScoreDataBase::Instance().GetLevelScores(math.game)->at(1).isLocked);
}

}  // namespace
}  // namespace nook
