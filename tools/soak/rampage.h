#pragma once

#include "soak/trial.h"

namespace nook::soak {

/// The monkey, let loose in every place: at its door, where a bot has got to, or at its end screen.
/// No visit may log a problem, and each must find the way home.
std::vector<Trial> MonkeyTrials(const Options& options);

/// Builds the frame's draw list, which is all of drawing that depends on the screen.
void Draw(Driver& driver);

}  // namespace nook::soak
