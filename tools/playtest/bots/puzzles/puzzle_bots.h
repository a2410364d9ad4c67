#pragma once

#include "playtest/driver.h"

namespace nook::playtest {

/// Reads each answer off the needles, once they have come to rest. For the game and the test.
void SolveSpatialClock(Driver& driver);

}  // namespace nook::playtest
