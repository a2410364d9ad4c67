// The levels of the spatial grid, and its two assessment tests.

#include "games/puzzles/shared/draws.h"
#include "games/puzzles/spatial_grid/level.h"
#include "makers/maker.h"

namespace nook::makers {
namespace {

using namespace puzzles;

constexpr int kLevelTables = 5;
/// The last tables of a level carry one mark more.
constexpr int kEasierTables = 3;
/// More separate patches than this cannot be taken in within a second.
constexpr int kMostLoneMarks = 3;

struct Stage {
  int columns;
  int rows;
  int marks;
};
const std::vector<Stage> kGameStages{{3, 3, 3}, {3, 4, 3}, {3, 4, 4}, {4, 4, 4}, {4, 4, 5},
                                     {4, 5, 5}, {4, 5, 6}, {5, 5, 5}, {5, 5, 6}, {5, 5, 7}};
const std::vector<Stage> kTestStages{{4, 4, 4}, {5, 5, 6}};

/// Marks that touch no other mark, not even at a corner.
int CountLoneMarks(const std::vector<int>& marks, int rows) {
  return static_cast<int>(std::ranges::count_if(marks, [&](int mark) {
    return std::ranges::none_of(marks, [&](int other) {
      return other != mark && std::abs(other / rows - mark / rows) <= 1 &&
             std::abs(other % rows - mark % rows) <= 1;
    });
  }));
}

StringTable DrawTable(Stage stage, Random& random) {
  const std::vector<int> marks = DrawDistinct(stage.columns * stage.rows, stage.marks, random);
  if (CountLoneMarks(marks, stage.rows) > kMostLoneMarks) return DrawTable(stage, random);
  StringTable table(stage.columns, stage.rows);
  for (const int mark : marks) table.At(mark / stage.rows, mark % stage.rows) = kGridMark;
  return table;
}

TicTacDataContainer MakeLevels(const std::vector<Stage>& stages, Random& random) {
  TicTacDataContainer container;
  for (const Stage& stage : stages) {
    TicTacData level{
        "Some tiles light up for one second. When the light has gone, tap them all, in any order. "
        "A grid counts only if you clear it without a wrong tap, and the third wrong tap ends the "
        "run.",
        "Tap the tiles that lit up.",
        {}};
    while (Count(level.Tables) < kLevelTables) {
      const int marks = stage.marks + (Count(level.Tables) < kEasierTables ? 0 : 1);
      const StringTable table = DrawTable({stage.columns, stage.rows, marks}, random);
      if (!Has(level.Tables, table)) level.Tables.push_back(table);
    }
    container.ticTacDatas.push_back(level);
  }
  return container;
}

void MakeSpatialGrid(Workshop& shop) {
  shop.WriteJson(kSpatialGridFile, MakeLevels(kGameStages, shop.random()));
  shop.WriteJson(kSpatialGridTestFile, MakeLevels(kTestStages, shop.random()));
}

const Maker kMaker("spatial_grid", MakeSpatialGrid);

}  // namespace
}  // namespace nook::makers
