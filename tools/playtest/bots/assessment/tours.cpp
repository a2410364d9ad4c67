#include "assessment/object_match/controller.h"
#include "engine/base/lists.h"
#include "playtest/bot.h"
#include "playtest/bots/assessment/steps.h"

namespace nook::playtest {
namespace {

using namespace assessment;

void WalkPage(Driver& driver) {
  driver.Start(kMainMenuScene);
  OpenAssessmentPage(driver);
  driver.Checkpoint("fresh");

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
  driver.Type("417");
  driver.Key(Key::kEnter);
  driver.Wait(1);
  driver.CheckpointNow("practice answer");

  driver.Open(kRecallModule);
  driver.TapWhenReady("Btn_OK");
  driver.UntilReady("Story");
  driver.Wait(1);
  driver.Checkpoint("address");
  while (!driver.Shows("Story") || !driver.Sees("baker")) {
    if (driver.CanTap("Btn_OK")) driver.Tap("Btn_OK");
    if (driver.CanTap("Option 0")) driver.Tap("Option 0");
    driver.Wait(1);
  }
  driver.Wait(1);
  driver.Checkpoint("story");

  driver.Open(kObjectMatchModule);
  driver.TapWhenReady("Btn_OK");
  driver.TapWhenReady("Option 0");
  driver.UntilReady("Btn_OK");
  driver.Checkpoint("explanation");
  const auto& match = driver.Get<ObjectMatchController>();
  while (PassInstructionsUntil(driver, [&] { return match.open_item() != nullptr; })) {
    TapOption(driver, match.open_item()->Answer == CorrectChoice::One ? 1 : 0);
  }
  driver.Until("Try again");
  driver.Checkpoint("failed");
}

const Tour kPageTour("Assessment page", WalkPage);
const Tour kTestTour("Assessment tests", WalkTests);

}  // namespace
}  // namespace nook::playtest
