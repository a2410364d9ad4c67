#pragma once

#include <optional>
#include <vector>

#include "arcade/watersort/rules.h"

namespace nook::solvers {

/// One pour, by the positions of its two tubes.
struct PourMove {
  int from = 0;
  int to = 0;
};

/// A shortest series of pours that sorts the tubes, or nothing when there is none.
std::optional<std::vector<PourMove>> SolveWaterSort(
    const std::vector<arcade::watersort::Tube>& tubes);

}  // namespace nook::solvers
