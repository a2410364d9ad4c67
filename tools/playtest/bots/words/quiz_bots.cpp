#include "core/catalogue/game_names.h"
#include "playtest/bot.h"
#include "playtest/bots/hud_steps.h"

namespace nook::playtest {
namespace {

/// A few answers first, so that the picture of the play shows verdicts and a pair half made.
void Solve(Driver& driver) {
  constexpr int kTapsBeforePicture = 5;
  PassInstruction(driver);
  for (int taps = 0; taps < kTapsBeforePicture && AwaitQuestion(driver); ++taps) {
    TapNextTarget(driver);
  }
  AnswerRightly(driver);
  ExpectFullScore(driver);
}

const Bot kHalfWords({.name = game_names::kHalfWords, .solve = Solve});
const Bot kHiddenAlphabets({.name = game_names::kHiddenAlphabets, .solve = Solve});
const Bot kLoveHate({.name = game_names::kLoveHate, .solve = Solve});

}  // namespace
}  // namespace nook::playtest
