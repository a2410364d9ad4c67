#pragma once

#include <cstdlib>

namespace nook {

/// Whether two cells lie side by side or one above the other, on a board whose cells are numbered
/// row by row.
inline bool ShareAnEdge(int cell, int other, int columns) {
  const int rows_apart = std::abs(cell / columns - other / columns);
  const int columns_apart = std::abs(cell % columns - other % columns);
  return rows_apart + columns_apart == 1;
}

}  // namespace nook
