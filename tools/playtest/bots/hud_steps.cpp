/*
 * Drives a question run from its instruction to the game-over screen. The loop at its heart waits
 * for a question, taps what the run names as right, and waits again until the run has ended.
 */
#include "playtest/bots/hud_steps.h"

#include "core/game_over/game_over_controller.h"
#include "core/hud/instruction_panel.h"
#include "core/hud/question_run.h"
#include "playtest/bots/instruction_step.h"

namespace nook::playtest {
namespace {

/// Far more than any run needs; a game that refuses its own answer must not hang the bot.
constexpr int kMostTaps = 1000;

}  // namespace

void PassInstruction(Driver& driver) {
  // Gives the game a step to put up its panel. Without one, a panel that was about to open would
  // be taken for none.
  driver.Step();
  if (driver.Find<InstructionPanel>() == nullptr) return;
  LeaveInstruction(driver, "Start");
}

bool AwaitQuestion(Driver& driver) {
  const QuestionRun& run = driver.Await<QuestionRun>();
  driver.Until([&] { return run.is_open() || run.phase() == QuestionRun::Phase::kEnded; },
               "a question");
  return run.is_open();
}

void TapNextTarget(Driver& driver) {
  const QuestionRun& run = driver.Get<QuestionRun>();
  // The run may have no target for a while, so the pointer is awaited first and then fetched again
  // for the tap.
  driver.Until([&] { return run.NextTarget() != nullptr; }, "something to tap");
  driver.TapWhenReady(run.NextTarget());
}

void AnswerRightly(Driver& driver) {
  for (int taps = 0; AwaitQuestion(driver); ++taps) {
    if (taps == kMostTaps) driver.Fail("the run does not end");
    driver.Checkpoint("play");
    TapNextTarget(driver);
  }
}

void AwaitGameOver(Driver& driver) {
  driver.Await<GameOverController>();
  driver.UntilReady("Home");
}

void ExpectFullScore(Driver& driver) {
  AwaitGameOver(driver);
  driver.Checkpoint("end");
  // A single wrong answer is enough to miss this text and fail the bot.
  driver.Expect("100%");
}

void SolveQuestionRun(Driver& driver) {
  PassInstruction(driver);
  AnswerRightly(driver);
  ExpectFullScore(driver);
}

}  // namespace nook::playtest
