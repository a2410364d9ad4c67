#include "core/catalogue/game_names.h"
#include "games/words/trivia/controller.h"
#include "playtest/bot.h"
#include "playtest/bots/hud_steps.h"

namespace nook::playtest {
namespace {

/// Plays block after block, to the end of the category.
void Solve(Driver& driver) {
  SolveQuestionRun(driver);
  while (driver.Shows("Continue")) {
    const Handle<Node> played(&driver.Get<words::TriviaController>());
    driver.Tap("Continue");
    driver.Until([&] { return !played; }, "the next block");
    SolveQuestionRun(driver);
  }
}

const Bot kBot({.name = game_names::kTrivia, .solve = Solve});

}  // namespace
}  // namespace nook::playtest
