#pragma once

#include "playtest/driver.h"

namespace nook::playtest {

/// Makes that many random taps, drags, key presses and waits, starting the program whenever it is
/// not running. Fails when the program logs an error.
void RunMonkey(Driver& driver, int actions, Random& random);

}  // namespace nook::playtest
