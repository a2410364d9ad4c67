#pragma once

#include "playtest/driver.h"

namespace nook::playtest {

/// Waits for the buttons of the rank pop-up, and claims the gift of a new rank on the way.
inline void AwaitRankPopUp(Driver& driver) {
  driver.Until([&] { return driver.CanTap("NextLevel") || driver.CanTap("Claim"); }, "the win");
  if (driver.CanTap("Claim")) driver.TapWhenReady("Claim");
  driver.UntilReady("NextLevel");
  driver.Checkpoint("end");
}

}  // namespace nook::playtest
