// Water-sort levels: full tubes of shuffled units and two empty ones, proved by the solver and
// ordered by the length of their shortest solution.

#include <numeric>
#include <set>

#include "arcade/watersort/level.h"
#include "engine/base/lists.h"
#include "makers/maker.h"
#include "solvers/water_sort_solver.h"

namespace nook::makers {
namespace {

using namespace arcade::watersort;
using Tubes = std::vector<Tube>;

/// There is no undo, so the player gets room to manoeuvre.
constexpr int kEmptyTubes = 2;
/// The opening levels draw on the first colours of the table, which are the furthest apart.
constexpr int kSpareColors = 2;

struct Batch {
  GameMode mode;
  int colors;
  int levels;
};

constexpr std::array<Batch, 12> kBatches{{
    {GameMode::Easy, 2, 3},
    {GameMode::Easy, 3, 27},
    {GameMode::Easy, 4, 90},
    {GameMode::Normal, 5, 30},
    {GameMode::Normal, 6, 40},
    {GameMode::Normal, 7, 50},
    {GameMode::Hard, 8, 40},
    {GameMode::Hard, 9, 50},
    {GameMode::Hard, 10, 30},
    {GameMode::Expert, 10, 20},
    {GameMode::Expert, 11, 50},
    {GameMode::Expert, 12, 50},
}};

struct Puzzle {
  Tubes tubes;
  int pours = 0;
};

Tubes Deal(int colors, Random& random) {
  std::vector<int> palette(std::min(colors + kSpareColors, kColorCount));
  std::iota(palette.begin(), palette.end(), 0);
  random.Shuffle(palette);
  std::vector<int> units;
  for (int i = 0; i < colors; ++i) units.insert(units.end(), kCapacity, palette[i]);
  random.Shuffle(units);
  Tubes tubes(colors + kEmptyTubes);
  for (int i = 0; i < Count(units); ++i) tubes[i / kCapacity].push_back(units[i]);
  return tubes;
}

/// The same for puzzles that differ only in their colours.
Tubes PatternOf(Tubes tubes) {
  std::vector<int> seen;
  for (Tube& tube : tubes) {
    for (int& color : tube) {
      if (!Has(seen, color)) seen.push_back(color);
      color = IndexOf(seen, color);
    }
  }
  std::ranges::sort(tubes);
  return tubes;
}

Puzzle MakePuzzle(int colors, std::set<Tubes>& patterns, Random& random) {
  while (true) {
    const Tubes tubes = Deal(colors, random);
    if (std::ranges::any_of(tubes, IsComplete)) continue;
    if (!patterns.insert(PatternOf(tubes)).second) continue;
    if (const auto solution = solvers::SolveWaterSort(tubes)) return {tubes, Count(*solution)};
  }
}

void MakeWaterSort(Workshop& workshop) {
  std::set<Tubes> patterns;
  for (GameMode mode : kModes) {
    std::vector<Puzzle> puzzles;
    for (const Batch& batch : kBatches) {
      for (int i = 0; batch.mode == mode && i < batch.levels; ++i) {
        puzzles.push_back(MakePuzzle(batch.colors, patterns, workshop.random()));
      }
    }
    std::ranges::stable_sort(puzzles, {}, &Puzzle::pours);
    std::string lines;
    for (int i = 0; i < Count(puzzles); ++i) {
      lines += (i == 0 ? "" : ",\n") + Level{i + 1, puzzles[i].tubes}.ToJson().Dump();
    }
    workshop.WriteText(LevelPath(mode), "{\"levels\":[\n" + lines + "\n]}\n");
  }
}

const Maker kMaker("water_sort", MakeWaterSort);

}  // namespace
}  // namespace nook::makers
