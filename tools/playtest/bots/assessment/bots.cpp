/*
 * Plays the assessment's tests without a mistake, taking the right answers from each test's
 * controller and entering them through the shared steps. The solvers have one shape: a loop passes
 * instructions and answers items until the run is over, then ExpectFlawlessRun reads the score
 * panel. BotOf ties a solver to its module and maps the bot's levels to the tests of a category.
 */
#include "assessment/alphabet_sequence/controller.h"
#include "assessment/arithmetic/controller.h"
#include "assessment/digit_span/controller.h"
#include "assessment/object_match/controller.h"
#include "assessment/reaction/controller.h"
#include "assessment/recall/controller.h"
#include "assessment/word_list/controller.h"
#include "core/settings/navigation.h"
#include "playtest/bot.h"
#include "playtest/bots/assessment/steps.h"

namespace nook::playtest {
namespace {

using namespace assessment;

constexpr float kReflexSeconds = 0.4f;

/// Most tests say "Complete" at any score, so a win is a score panel without a fault on it.
void ExpectFlawlessRun(Driver& driver) {
  driver.Until("Complete");
  driver.Checkpoint("end");
  for (const Label* label : driver.FindAll<Label>()) {
    const std::string& text = label->text();
    // "False Positive:0" is accepted; "False Positive:3" and "False Positive:10" are not, as
    // neither ends with ":0".
    const bool false_positives = text.starts_with("False Positive:") && !text.ends_with(":0");
    if (text == "Wrong" || text == "Miss" || text == "Total Score\n0" || false_positives) {
      driver.Fail("the run was not flawless: " + text);
    }
  }
}

void SolveDigitSpan(Driver& driver) {
  const auto& test = driver.Await<NumberForwardBackwardController>();
  while (AwaitAnswerField(driver)) SubmitAnswer(driver, test.expected_answer());
  ExpectFlawlessRun(driver);
}

void SolveArithmetic(Driver& driver) {
  const auto& test = driver.Await<MathCalculationController>();
  while (AwaitAnswerField(driver)) SubmitAnswer(driver, std::to_string(test.item().Answer));
  ExpectFlawlessRun(driver);
}

// Serves any controller that has awaits_tap(). The tap is held back until the controller waits for
// it, since an early one could count as a mistake.
template <class Controller>
void SolveByTapping(Driver& driver) {
  const auto& test = driver.Await<Controller>();
  while (PassInstructionsUntil(driver, [&] { return test.awaits_tap(); })) {
    // Answers about as fast as a person would. The checkpoint after it is taken at once, so as not
    // to use up the time left for the tap.
    driver.Wait(kReflexSeconds);
    driver.CheckpointNow("play");
    driver.Tap("TapButton");
  }
  ExpectFlawlessRun(driver);
}

void SolveRecall(Driver& driver) {
  const auto& test = driver.Await<MemoryModuleController>();
  // The question is null between two questions, so the loop waits there and does not answer the
  // same one twice.
  while (PassInstructionsUntil(driver, [&] { return test.open_question() != nullptr; })) {
    TapOption(driver, PositionOf(test.open_question()->correctChoice));
  }
  ExpectFlawlessRun(driver);
}

void SolveObjectMatch(Driver& driver) {
  const auto& test = driver.Await<ObjectMatchController>();
  while (PassInstructionsUntil(driver, [&] { return test.open_item() != nullptr; })) {
    TapOption(driver, PositionOf(test.open_item()->Answer));
  }
  ExpectFlawlessRun(driver);
}

/// The levels of a module are the tests that it serves, which stand together in their category.
BotInfo BotOf(const Category& category, const char* module, void (*solve)(Driver&)) {
  const std::span<const Test> tests = category.tests;
  const auto first =
      static_cast<int>(std::ranges::find(tests, module, &Test::module) - tests.begin());
  const auto count = static_cast<int>(std::ranges::count(tests, module, &Test::module));
  return {.name = module,
          .solve = solve,
          .count_levels = [count](Driver&) { return count; },
          .open =
              [&category, first](Driver& driver, int level) {
                // The choice must be stored before the scene loads.
                category.Choose(first + level);
                driver.Load(Navigation::LoadSceneName());
              }};
}

// These bots are built during static initialization, and BotOf reads the category's tests right
// then, so the categories must be ready by that time.
const Bot kDigitSpanBot(BotOf(kAttention, kDigitSpanModule, SolveDigitSpan));
const Bot kWordListBot(BotOf(kAttention, kWordListModule, SolveByTapping<WordListController>));
const Bot kAlphabetBot(BotOf(kAttention, kAlphabetModule,
                             SolveByTapping<AlphabetSequnceController>));
const Bot kRecallBot(BotOf(kMemory, kRecallModule, SolveRecall));
const Bot kObjectMatchBot(BotOf(kReasoning, kObjectMatchModule, SolveObjectMatch));
const Bot kArithmeticBot(BotOf(kReasoning, kArithmeticModule, SolveArithmetic));
const Bot kReactionBot(BotOf(kReaction, kReactionModule, SolveByTapping<ReactionController>));

}  // namespace
}  // namespace nook::playtest
