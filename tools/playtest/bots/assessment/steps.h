#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "playtest/driver.h"

// What the assessment's bots, its tour and its tests all do.
namespace nook::playtest {

/// Taps OK on every instruction that comes, until `ready` holds or the run is over. Returns whether
/// the run goes on.
bool PassInstructionsUntil(Driver& driver, const Driver::Condition& ready);
/// The same, until the answer field is open.
bool AwaitAnswerField(Driver& driver);
/// Types on the keypad and submits.
void SubmitAnswer(Driver& driver, std::string_view answer);
void TapOption(Driver& driver, int option);

/// From the main menu, however it was reached.
void OpenAssessmentPage(Driver& driver);

}  // namespace nook::playtest
