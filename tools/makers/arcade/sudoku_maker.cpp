// Sudoku levels: a random full grid is thinned out while it keeps a single solution, and is kept
// when the hardest technique that it needs is the one of its difficulty. None needs a guess.

#include <numeric>

#include "arcade/sudoku/level.h"
#include "engine/base/lists.h"
#include "makers/maker.h"
#include "solvers/sudoku_solver.h"

namespace nook::makers {
namespace {

using namespace arcade::sudoku;
using solvers::Technique;

constexpr int kLevelsPerMode = 100;

struct Recipe {
  GameModeType mode;
  int givens;  ///< At most.
  Technique hardest;
  bool symmetric;  ///< Handsome, but it rarely reaches the fewest givens.
};

constexpr std::array<Recipe, 4> kRecipes{{
    {GameModeType::Easy, 40, Technique::kScanning, true},
    {GameModeType::Medium, 34, Technique::kSingles, true},
    {GameModeType::Hard, 29, Technique::kPairs, true},
    {GameModeType::Expert, 25, Technique::kWings, false},
}};

// The effort serves only to order the levels within a mode.
struct Puzzle {
  DataGame game;
  int effort = 0;
};

std::vector<int> ShuffledRange(int first, int count, Random& random) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), first);
  return random.Shuffled(numbers);
}

// Fills the cells in order by backtracking and expects those from `cell` on to be empty. When no
// digit leads to a full grid, the cell is emptied again, so that no stale digit remains while
// earlier cells are changed.
bool FillFrom(int cell, Grid& grid, Random& random) {
  if (cell == kCellCount) return true;
  for (int digit : ShuffledRange(1, kSide, random)) {
    grid[cell] = digit;
    if (IsRigthInput(grid, cell) && FillFrom(cell + 1, grid, random)) return true;
  }
  grid[cell] = 0;
  return false;
}

int CountGivens(const Grid& grid) {
  return kCellCount - static_cast<int>(std::ranges::count(grid, 0));
}

// Tries each cell once, in random order, and keeps a removal only if one solution remains. It can
// run out of cells before it reaches the recipe's number of givens, so the caller must check.
Grid ThinOut(Grid grid, const Recipe& recipe, Random& random) {
  for (int cell : ShuffledRange(0, kCellCount, random)) {
    if (CountGivens(grid) <= recipe.givens) break;
    Grid thinner = grid;
    thinner[cell] = 0;
    // The partner lies opposite through the centre, the first cell with the last. Two givens can
    // go at once, so a limit of 40 may end at 39.
    if (recipe.symmetric) thinner[kCellCount - 1 - cell] = 0;
    // A pair that is already empty changes nothing and needs no solving. Telling one solution from
    // several takes no count beyond 2.
    if (thinner != grid && solvers::CountSolutions(thinner, 2) == 1) grid = thinner;
  }
  return grid;
}

Puzzle MakePuzzle(const Recipe& recipe, Random& random) {
  while (true) {
    Grid answers{};
    FillFrom(0, answers, random);
    const Grid givens = ThinOut(answers, recipe, random);
    if (CountGivens(givens) > recipe.givens) continue;
    const solvers::SudokuGrade grade = solvers::GradeSudoku(givens);
    // Grids that turn out too easy are dropped as well as those too hard, and the search starts
    // over from a new full grid.
    if (grade.hardest != recipe.hardest) continue;
    Puzzle puzzle{{}, grade.effort};
    for (int cell = 0; cell < kCellCount; ++cell) {
      // The digit shown, whether the cell is blank, and the solution.
      puzzle.game.blocks[cell] = {givens[cell], givens[cell] == 0, answers[cell]};
    }
    return puzzle;
  }
}

void MakeSudoku(Workshop& workshop) {
  for (const Recipe& recipe : kRecipes) {
    std::vector<Puzzle> puzzles(kLevelsPerMode);
    // All modes draw from the same generator in turn, so a change to one recipe also changes the
    // puzzles of those after it.
    for (Puzzle& puzzle : puzzles) puzzle = MakePuzzle(recipe, workshop.random());
    std::ranges::stable_sort(puzzles, {}, &Puzzle::effort);
    for (int level = 0; level < kLevelsPerMode; ++level) {
      workshop.WriteText(LevelPath(recipe.mode, level), puzzles[level].game.ToJson().Dump());
    }
  }
}

const Maker kMaker("sudoku", MakeSudoku);

}  // namespace
}  // namespace nook::makers
