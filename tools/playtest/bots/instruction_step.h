#pragma once

#include "playtest/driver.h"

namespace nook::playtest {

/// Waits for the button that closes an instruction, and presses it after that checkpoint.
inline void LeaveInstruction(Driver& driver, const Target& button) {
  driver.UntilReady(button);
  driver.Checkpoint("instruction");
  driver.Tap(button);
}

}  // namespace nook::playtest
