// One-line levels: a self-avoiding walk is grown round scattered walls, so each level is its own
// proof. Levels of one size are ordered by how often a sensible player gets stuck on them.

#include <set>

#include "arcade/oneline/rules.h"
#include "engine/base/lists.h"
#include "makers/maker.h"

namespace nook::makers {
namespace {

using namespace arcade::oneline;

constexpr std::string_view kGameName = "OneLine";
constexpr int kWalkMovesPerCell = 40;
constexpr int kTrialPlays = 60;
/// How often the trial player keeps to the edge of the free area, as people learn to.
constexpr float kWallHugging = 0.85f;

struct Batch {
  PackType pack;
  int columns;
  int rows;
  int walls;  ///< About: cells that the walk fails to reach become walls too.
  int levels;
  int draws;  ///< Each level is the hardest of this many.
};

constexpr std::array<Batch, 13> kBatches{{
    {PackType::Beginner, 3, 3, 1, 4, 1},
    {PackType::Beginner, 3, 4, 1, 11, 1},
    {PackType::Beginner, 4, 4, 2, 40, 1},
    {PackType::Beginner, 4, 5, 3, 65, 2},
    {PackType::Medium, 5, 5, 3, 50, 2},
    {PackType::Medium, 5, 6, 4, 70, 3},
    {PackType::Expert, 6, 6, 4, 50, 3},
    {PackType::Expert, 6, 7, 5, 70, 4},
    {PackType::Master, 7, 7, 6, 30, 3},
    {PackType::Master, 7, 8, 7, 30, 3},
    {PackType::Master, 7, 9, 8, 20, 3},
    {PackType::Master, 8, 8, 8, 20, 3},
    {PackType::Master, 8, 9, 9, 20, 3},
}};

struct Puzzle {
  Level level;
  float difficulty = 0;
};

/// An end of the walk steps into a free cell, or bites into the walk itself, which turns the
/// bitten-off part round and gives it a new end to try.
void MoveAnEnd(Level& level, const std::set<int>& walls, Random& random) {
  std::vector<int>& path = level.path;
  if (random.Chance(0.5f)) std::ranges::reverse(path);
  const int next = random.Pick(level.NeighboursOf(path.back()));
  const int bitten = IndexOf(path, next);
  if (bitten >= 0) {
    std::reverse(path.begin() + bitten + 1, path.end());
  } else if (!walls.contains(next)) {
    path.push_back(next);
  }
}

/// Whether the walk reached nearly every free cell, and every row and column.
bool FillsTheBoard(const Level& level, int walls) {
  std::set<int> columns;
  std::set<int> rows;
  for (int cell : level.path) {
    columns.insert(cell % level.columns);
    rows.insert(cell / level.columns);
  }
  return Count(level.path) >= level.cell_count() - walls - 1 && Count(columns) == level.columns &&
         Count(rows) == level.rows;
}

Level Walk(const Batch& batch, Random& random) {
  while (true) {
    Level level{batch.columns, batch.rows, {}};
    level.path = {random.Range(0, level.cell_count())};
    std::set<int> walls;
    while (Count(walls) < batch.walls) {
      const int cell = random.Range(0, level.cell_count());
      if (!level.IsOpen(cell)) walls.insert(cell);
    }
    for (int i = 0; i < level.cell_count() * kWalkMovesPerCell; ++i) {
      MoveAnEnd(level, walls, random);
    }
    if (FillsTheBoard(level, batch.walls)) return level;
  }
}

/// Plays once without taking anything back. Returns whether that won.
bool TrialPlay(const Level& level, Random& random) {
  Line line(level);
  const auto exits = [&](int cell) {
    std::vector<int> cells = level.NeighboursOf(cell);
    std::erase_if(cells, [&](int next) { return !level.IsOpen(next) || line.Covers(next); });
    return cells;
  };
  for (auto ways = exits(line.head()); !ways.empty(); ways = exits(line.head())) {
    random.Shuffle(ways);
    const int tightest = std::ranges::min(ways, {}, [&](int cell) { return exits(cell).size(); });
    line.Enter(random.Chance(kWallHugging) ? tightest : ways.front());
  }
  return line.IsComplete();
}

float ShareOfPlaysLost(const Level& level, Random& random) {
  int lost = 0;
  for (int play = 0; play < kTrialPlays; ++play) lost += TrialPlay(level, random) ? 0 : 1;
  return static_cast<float>(lost) / kTrialPlays;
}

/// The size, start and open cells: the same for boards that are mirror images of each other.
std::vector<int> ShapeOf(const Level& level) {
  std::set<std::vector<int>> images;
  for (bool flip_x : {false, true}) {
    for (bool flip_y : {false, true}) {
      std::vector<int> cells;
      for (int cell : level.path) {
        const int x = flip_x ? level.columns - 1 - cell % level.columns : cell % level.columns;
        const int y = flip_y ? level.rows - 1 - cell / level.columns : cell / level.columns;
        cells.push_back(x + y * level.columns);
      }
      std::sort(cells.begin() + 1, cells.end());
      cells.insert(cells.end(), {level.columns, level.rows});
      images.insert(cells);
    }
  }
  return *images.begin();
}

std::vector<Puzzle> MakeBatch(const Batch& batch, Random& random) {
  std::vector<Puzzle> puzzles;
  std::set<std::vector<int>> shapes;
  while (Count(puzzles) < batch.levels) {
    std::vector<Puzzle> drawn;
    for (int i = 0; i < batch.draws; ++i) {
      const Level level = Walk(batch, random);
      drawn.push_back({level, ShareOfPlaysLost(level, random)});
    }
    const Puzzle hardest = std::ranges::max(drawn, {}, &Puzzle::difficulty);
    if (shapes.insert(ShapeOf(hardest.level)).second) puzzles.push_back(hardest);
  }
  std::ranges::stable_sort(puzzles, {}, &Puzzle::difficulty);
  return puzzles;
}

void MakeOneLine(Workshop& workshop) {
  GameTypeModule game{std::string(kGameName), {}};
  for (PackType pack : kPacks) {
    int count = 0;
    for (const Batch& batch : kBatches) {
      if (batch.pack != pack) continue;
      for (const Puzzle& puzzle : MakeBatch(batch, workshop.random())) {
        workshop.WriteText(LevelPath(kGameName, pack, ++count), puzzle.level.ToText() + "\n");
      }
    }
    game.levelPacks.push_back({pack, count});
  }
  workshop.WriteJson(kCataloguePath, Json::Object({{"listGames", std::vector{game}}}));
}

const Maker kMaker("one_line", MakeOneLine);

}  // namespace
}  // namespace nook::makers
