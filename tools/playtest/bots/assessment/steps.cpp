/*
 * Steps shared by whatever drives the assessment: passing instructions, answering on the keypad or
 * by option, and reaching its page. PassInstructionsUntil is the core, and AwaitAnswerField is
 * built on it.
 */
#include "playtest/bots/assessment/steps.h"

#include "assessment/frame/answer_field.h"
#include "assessment/frame/test_frame.h"

namespace nook::playtest {

bool PassInstructionsUntil(Driver& driver, const Driver::Condition& ready) {
  const auto& frame = driver.Await<assessment::TestFrame>();
  const Node& instruction = *frame.Find("InstructionPanel");
  while (true) {
    driver.Until([&] { return frame.is_over() || instruction.active() || ready(); },
                 "the test to go on");
    // An open instruction comes first, even if `ready` holds too. Without one, either the run is
    // over, which gives false, or `ready` ended the wait.
    if (!instruction.active()) return !frame.is_over();
    driver.Checkpoint("instruction");
    driver.TapWhenReady("Btn_OK");
  }
}

bool AwaitAnswerField(Driver& driver) {
  return PassInstructionsUntil(driver, [&] {
    const auto* field = driver.Find<assessment::AnswerField>();
    // A field that is still fading in does not count as open yet.
    return field != nullptr && field->is_open() && field->opacity() == 1;
  });
}

void SubmitAnswer(Driver& driver, std::string_view answer) {
  for (const char character : answer) driver.Tap(fmt::format("Key {}", character));
  driver.Checkpoint("play");
  driver.Tap("Submit");
}

void TapOption(Driver& driver, int option) {
  const std::string name = fmt::format("Option {}", option);
  driver.UntilReady(name);
  driver.Checkpoint("play");
  driver.Tap(name);
}

void OpenAssessmentPage(Driver& driver) {
  driver.UntilScene(kMainMenuScene);
  driver.Settle();
  // Closes pop-ups one by one until the Assessment button is free. With no Close button left, the
  // loop ends and the tap below does the waiting.
  while (!driver.CanTap("Assessment") && driver.CanTap("Close")) {
    driver.Tap("Close");
    driver.Settle();
  }
  driver.TapWhenReady("Assessment");
  driver.Until("Brain assessment");
  driver.Wait(1);
}

}  // namespace nook::playtest
