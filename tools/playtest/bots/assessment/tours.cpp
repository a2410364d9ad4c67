/*
 * Tours the assessment page and those moments of the tests that the bots rush through or avoid,
 * such as wrong answers, explanations and a failed run. WalkPage shows the page before and after
 * some tests are done, WalkTests goes through four modules, and WalkFigures answers correctly to
 * see the figures to the end. Brief moments are caught with a short wait and CheckpointNow.
 */
#include "assessment/object_match/controller.h"
#include "assessment/recall/controller.h"
#include "engine/base/lists.h"
#include "playtest/bot.h"
#include "playtest/bots/assessment/steps.h"

namespace nook::playtest {
namespace {

using namespace assessment;

constexpr float kLeastReactionWait = 0.9f;

void WalkPage(Driver& driver) {
  driver.Start(kMainMenuScene);
  OpenAssessmentPage(driver);
  driver.Checkpoint("fresh");

  // All attention tests but just one memory test are marked done, which leaves the page half way.
  // The menu is then loaded again to show the new flags.
  for (int index = 0; index < Count(kAttention.tests); ++index) {
    kAttention.flag(index).SetDone();
  }
  kMemory.flag(0).SetDone();
  driver.Load(kMainMenuScene);
  OpenAssessmentPage(driver);
  driver.Checkpoint("under way");
  driver.Tap("Open next test");
  driver.Checkpoint("next opened");
  driver.Tap("Break");
  driver.Checkpoint("break");
}

/// The screens that a flawless run hurries past or never sees.
void WalkTests(Driver& driver) {
  driver.Open(kDigitSpanModule);
  driver.TapWhenReady("Btn_OK");
  driver.Until("Go!");
  driver.Until("4");
  driver.Wait(0.4f);
  driver.CheckpointNow("digit");
  driver.UntilReady("Submit");
  // Entered with the keyboard and Enter, where SubmitAnswer uses the on-screen keys.
  driver.Type("417");
  driver.Key(Key::kEnter);
  driver.Wait(1);
  driver.CheckpointNow("practice answer");

  driver.Open(kRecallModule);
  driver.TapWhenReady("Btn_OK");
  driver.UntilReady("Story");
  driver.Wait(1);
  driver.Checkpoint("address");
  const auto& recall = driver.Get<MemoryModuleController>();
  // Holds for a question as well as for the story's text. When the text appears with no question
  // open, the loop below ends; questions get option 0, right or not.
  const auto asks_or_tells = [&] { return recall.open_question() || driver.Sees("Felix"); };
  while (PassInstructionsUntil(driver, asks_or_tells) && recall.open_question())
    TapOption(driver, 0);
  driver.Wait(1);
  driver.Checkpoint("story");

  driver.Open(kObjectMatchModule);
  driver.TapWhenReady("Btn_OK");
  driver.TapWhenReady("Option 0");
  driver.UntilReady("Btn_OK");
  driver.Checkpoint("explanation");
  const auto& match = driver.Get<ObjectMatchController>();
  while (PassInstructionsUntil(driver, [&] { return match.open_item() != nullptr; })) {
    // Picks a wrong option on purpose: option 1 when the answer is One, otherwise option 0. The
    // run has to fail for "Try again" to appear.
    TapOption(driver, match.open_item()->Answer == CorrectChoice::One ? 1 : 0);
  }
  driver.Until("Try again");
  driver.Checkpoint("failed");

  driver.Open(kReactionModule, 1);
  driver.TapWhenReady("Btn_OK");
  driver.Until("Keep your finger ready");
  // Must stay shorter than the test's own delay, or the button would already be there in the
  // picture.
  driver.Wait(kLeastReactionWait);
  driver.CheckpointNow("waiting");
  driver.UntilReady("TapButton");
  driver.Checkpoint("triangle");
}

/// Every group of figures, for a look at their shapes and colours.
void WalkFigures(Driver& driver) {
  driver.Open(kObjectMatchModule);
  const auto& match = driver.Get<ObjectMatchController>();
  for (int item = 0; PassInstructionsUntil(driver, [&] { return match.open_item() != nullptr; });
       ++item) {
    // Two items make a group, so items 0 and 1 are group 0, and item 4 opens group 2.
    if (item % 2 == 0) driver.Checkpoint(fmt::format("group {}", item / 2));
    TapOption(driver, PositionOf(match.open_item()->Answer));
  }
}

const Tour kFigureTour("Assessment figures", WalkFigures);
const Tour kPageTour("Assessment page", WalkPage);
const Tour kTestTour("Assessment tests", WalkTests);

}  // namespace
}  // namespace nook::playtest
