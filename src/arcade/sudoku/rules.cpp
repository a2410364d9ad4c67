/*
 * Judges digits by comparing each cell with its peers, without looking at the level's answers.
 */
#include "arcade/sudoku/rules.h"

namespace nook::arcade::sudoku {

bool IsWoungInput(const Grid& grid, int cell) {
  if (grid[cell] == 0) return false;
  for (int other = 0; other < kCellCount; ++other) {
    // ArePeers() is false for a cell and itself, so a digit never clashes with its own cell.
    if (grid[other] == grid[cell] && ArePeers(cell, other)) return true;
  }
  return false;
}

bool IsRigthInput(const Grid& grid, int cell) {
  return grid[cell] != 0 && !IsWoungInput(grid, cell);
}

bool IsGameCompleted(const Grid& grid) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (!IsRigthInput(grid, cell)) return false;
  }
  return true;
}

}  // namespace nook::arcade::sudoku
