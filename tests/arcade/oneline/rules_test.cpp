/*
 * Checks how a line moves over a small board, how hints lead it to the solution, and which level
 * texts are accepted. Moves go in through Enter(), one cell number at a time, and its result tells
 * what each did. The last test reads every level that the packs list.
 */
#include "arcade/oneline/rules.h"

#include <gtest/gtest.h>

#include <set>

namespace nook::arcade::oneline {
namespace {

using Change = Line::Change;

// 0 1 2
// 3 4 5
// 6 7 #
constexpr std::string_view kBoard = "3,3,0,1,2,5,4,7,6,3";

// The line already holds cell 0 at the start. After 1, 2, 5 and 4 it refuses 1, which lies beside
// the head but is already used. Entering 5, the cell just before the head, drops 4 and leaves 0,
// 1, 2, 5.
TEST(OneLineRules, TheLineGrowsToFreeNeighboursAndShrinksOneCellAtATime) {
  Line line(Level::Parse(kBoard));
  for (const auto& [cell, change] : std::vector<std::pair<int, Change>>{
           {4, Change::kNone},  // Diagonal.
           {1, Change::kExtended},
           {2, Change::kExtended},
           {3, Change::kNone},  // Next by number, but in another row.
           {5, Change::kExtended},
           {8, Change::kNone},  // A wall.
           {4, Change::kExtended},
           {1, Change::kNone},  // Its own line.
           {5, Change::kTakenBack},
       }) {
    EXPECT_EQ(line.Enter(cell), change) << cell;
  }
  EXPECT_EQ(line.cells(), (std::vector{0, 1, 2, 5}));
  EXPECT_FALSE(line.IsComplete());
}

TEST(OneLineRules, EachHintReplacesTheLineWithThreeMoreStepsOfTheSolution) {
  Line line(Level::Parse(kBoard));
  // A valid detour that leaves the solution at its first step. The hints then give 0, 1, 2, 5,
  // next 4, 7, 6, and last the single cell 3 that remains.
  for (int cell : {3, 6, 7, 4, 1}) line.Enter(cell);
  line.Hint();
  EXPECT_EQ(line.cells(), (std::vector{0, 1, 2, 5}));
  line.Hint();
  EXPECT_EQ(line.head(), 6);
  line.Hint();
  EXPECT_TRUE(line.IsComplete());
}

TEST(OneLineLevel, RefusesWhatIsNotAPathOnTheBoard) {
  // Cells run from 0 to 8 here, so 9 is outside; 2 and 3 are in different rows, and 0, 1, 0 uses a
  // cell twice.
  for (const char* text :
       {"", "3,3", "3,3,x", "0,3,0", "3,3,9", "3,3,0,-1", "3,3,2,3", "3,3,0,1,0", "900,900,0"}) {
    EXPECT_THROW(Level::Parse(text), DataError) << text;
  }
}

TEST(OneLineLevel, EveryPackHasExactlyItsCountOfDistinctBoards) {
  const Assets assets;
  const GameTypeModule game = ReadGameTypes(assets).front();
  ASSERT_EQ(game.levelPacks.size(), kPacks.size());
  std::set<std::string> boards;
  for (const auto& [pack, count] : game.levelPacks) {
    for (int number = 1; number <= count; ++number) {
      const Level level = Level::Parse(assets.ReadText(LevelPath(game.gameName, pack, number)));
      EXPECT_GT(level.path.size(), 2U);
      boards.insert(level.ToText());
    }
    // No level may follow the last one counted, so a count that is too low fails too.
    EXPECT_FALSE(assets.Exists(LevelPath(game.gameName, pack, count + 1)));
  }
  // The set drops duplicates, so a board repeated in any pack would lower this total.
  EXPECT_EQ(boards.size(), 480U);
}

}  // namespace
}  // namespace nook::arcade::oneline
