#pragma once

#include "soak/trial.h"

namespace nook::soak {

/// Whether the menu's list of games is up, with nothing over it.
bool IsHome(Driver& driver);

/// Gets from wherever the player is to the list of games by taps alone, or fails. It tries what
/// looks like a way out first, and then every other control that a finger can reach.
void WalkHome(Driver& driver, Random& random);

}  // namespace nook::soak
