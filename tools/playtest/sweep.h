#pragma once

#include "playtest/batch.h"

namespace nook::playtest {

/// Has the bots play every level, and walks every tour. A run also fails when it logs a warning or
/// an error, or when the audit finds a fault at a checkpoint of a tour or of a first or last level.
bool Sweep(const BatchOptions& options);

}  // namespace nook::playtest
