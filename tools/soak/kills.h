#pragma once

#include "soak/trial.h"

namespace nook::soak {

/// The real program, killed again and again while it plays and saves. Each next start must be
/// clean, and find every change that the log had told of more than a second before the kill.
std::vector<Trial> KillTrials(const Options& options);

}  // namespace nook::soak
