#pragma once

#include <vector>

namespace nook::solvers {

/// Counts the ways to join every pair of dots so that the lines cover the whole board. `dots` holds
/// a colour (1 to 13) for each dot and 0 for every other cell, row by row, in at most 15 columns.
/// The count stops at 2, which is enough to tell "none", "one" and "several" apart.
int CountConnectSolutions(const std::vector<int>& dots, int columns);

}  // namespace nook::solvers
