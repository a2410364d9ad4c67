#pragma once

#include <array>

namespace nook::arcade::sudoku {

inline constexpr int kSide = 9;
inline constexpr int kBoxSide = 3;
inline constexpr int kCellCount = kSide * kSide;

/// The digits of a board, row by row from the top; 0 is an empty cell.
using Grid = std::array<int, kCellCount>;

constexpr int RowOf(int cell) { return cell / kSide; }

constexpr int ColumnOf(int cell) { return cell % kSide; }

constexpr int BoxOf(int cell) {
  return RowOf(cell) / kBoxSide * kBoxSide + ColumnOf(cell) / kBoxSide;
}

/// Whether two different cells share a row, a column or a box.
constexpr bool ArePeers(int a, int b) {
  return a != b && (RowOf(a) == RowOf(b) || ColumnOf(a) == ColumnOf(b) || BoxOf(a) == BoxOf(b));
}

/// Whether the cell holds a digit that one of its peers holds too.
bool IsWoungInput(const Grid& grid, int cell);

/// Whether the cell holds a digit that none of its peers holds.
bool IsRigthInput(const Grid& grid, int cell);

/// Any full board without a clash is complete, whatever the level's own answer is.
bool IsGameCompleted(const Grid& grid);

}  // namespace nook::arcade::sudoku
