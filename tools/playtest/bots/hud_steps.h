#pragma once

#include "playtest/driver.h"

/// What the bots and tests of all HUD games do alike.
namespace nook::playtest {

/// Presses Start if the HUD shows an instruction, after that checkpoint.
void PassInstruction(Driver& driver);

/// Waits until a QuestionRun takes an answer. False when it ends first.
bool AwaitQuestion(Driver& driver);
/// Taps the run's NextTarget(), once it can be tapped.
void TapNextTarget(Driver& driver);
/// Answers every question that is left rightly. The first is the checkpoint "play".
void AnswerRightly(Driver& driver);

/// Waits for the game-over screen's buttons.
void AwaitGameOver(Driver& driver);
/// The same, and the checkpoint "end"; fails unless the run was faultless.
void ExpectFullScore(Driver& driver);

/// The whole bot of a game that is a QuestionRun.
void SolveQuestionRun(Driver& driver);

}  // namespace nook::playtest
