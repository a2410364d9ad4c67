#pragma once

#include "arcade/sudoku/rules.h"

namespace nook::solvers {

/// The ways in which a person finds the next digit, from the easiest to the hardest.
enum class Technique {
  kScanning,  ///< The only place for a digit in a box.
  kSingles,   ///< The only place in a row or column, or the only digit for a cell.
  kPairs,     ///< Digits locked to one line of a box; naked and hidden pairs.
  kWings,     ///< Triples, X-wings, swordfish and XY-wings.
  kGuessing,  ///< None of the above is enough.
};

/// What it takes to solve a sudoku by reasoning alone.
struct SudokuGrade {
  Technique hardest = Technique::kScanning;
  int effort = 0;  ///< Grows with the number of steps and with how hard each one is.
};

/// Counts the ways to complete the grid, stopping at `limit`.
int CountSolutions(const arcade::sudoku::Grid& grid, int limit);

/// Solves as a person would, always by the easiest technique that makes progress.
SudokuGrade GradeSudoku(const arcade::sudoku::Grid& grid);

}  // namespace nook::solvers
