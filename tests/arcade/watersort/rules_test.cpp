/*
 * Checks the pouring rules, the reading of level files and the levels themselves, without a scene.
 * A tube lists its colours from the bottom up, so the last value is on top, and it holds four
 * units. The solver's pours are replayed with the same Pour function that the first test checks,
 * so rules and levels are proven against each other.
 */
#include <gtest/gtest.h>

#include "arcade/watersort/level.h"
#include "engine/base/log.h"
#include "solvers/water_sort_solver.h"

namespace nook::arcade::watersort {
namespace {

TEST(WaterSortRules, APourMovesTheTopBandOrAsMuchAsFits) {
  struct Case {
    Tube from, to, from_after, to_after;
  };
  // Three units meet room for two in the second case, so one stays behind. The last three change
  // nothing: the tops differ, the target is full, the source is empty.
  for (Case pour : std::vector<Case>{
           {{1, 2, 2}, {}, {1}, {2, 2}},
           {{0, 0, 0}, {0, 0}, {0}, {0, 0, 0, 0}},
           {{1, 2}, {3, 2}, {1}, {3, 2, 2}},
           {{1, 2}, {2, 1}, {1, 2}, {2, 1}},
           {{2}, {1, 1, 1, 2}, {2}, {1, 1, 1, 2}},
           {{}, {1}, {}, {1}},
       }) {
    Pour(pour.from, pour.to);
    EXPECT_EQ(pour.from, pour.from_after);
    EXPECT_EQ(pour.to, pour.to_after);
  }
}

TEST(WaterSortRules, SortedMeansEachColourAloneInOneTube) {
  EXPECT_TRUE(IsSorted({{0, 0, 0, 0}, {}, {1, 1}}));
  // One colour spread over two tubes is not sorted, even though neither tube is mixed. A tube need
  // not be full.
  EXPECT_FALSE(IsSorted({{0, 0}, {0, 0}}));
  EXPECT_FALSE(IsSorted({{0, 1}, {}}));
  EXPECT_EQ(GetLiquidDatas({3, 3, 1, 3}), (std::vector<LiquidData>{{3, 2}, {1, 1}, {3, 1}}));
}

TEST(WaterSortLevel, ABadLevelIsLoggedAndEndsItsMode) {
  // Among the bad levels are a tube of five units, a board that is sorted from the start and a
  // number out of sequence. The good level before them must still be read.
  for (const std::string bad :
       {R"({"no":2,"map":[{"values":[0,12]}]})", R"({"no":2,"map":[{"values":[0,1,0,1,0]}]})",
        R"({"no":2,"map":[{"values":[0,0]},{}]})", R"({"no":7,"map":[{"values":[0,1]},{}]})"}) {
    Assets assets;
    assets.Override(LevelPath(GameMode::Hard),
                    R"({"levels":[{"no":1,"map":[{"values":[0,1]},{}]},)" + bad + "]}");
    const LogCapture log;
    EXPECT_EQ(ReadLevels(assets, GameMode::Hard).size(), 1U) << bad;
    EXPECT_TRUE(log.Contains("Hard level 2")) << bad;
  }
}

TEST(WaterSortLevel, EveryLevelCanBeSortedAndNoneIsShorterThanTheOneBefore) {
  // Two full tubes leave no room for any pour, so the solver has to give up.
  EXPECT_FALSE(solvers::SolveWaterSort({{0, 1, 0, 1}, {1, 0, 1, 0}}));
  for (GameMode mode : kModes) {
    std::vector<Level> levels = ReadLevels(Assets(), mode);
    ASSERT_EQ(levels.size(), 120U);
    size_t longest = 0;
    for (Level& level : levels) {
      SCOPED_TRACE(fmt::format("{} {}", NameOf(mode), level.no));
      const auto pours = solvers::SolveWaterSort(level.map);
      ASSERT_TRUE(pours);
      EXPECT_GE(pours->size(), longest);
      longest = pours->size();
      // The pours change the level's own tubes, which are then checked for the end state.
      for (const auto& [from, to] : *pours) Pour(level.map[from], level.map[to]);
      for (const Tube& tube : level.map) EXPECT_TRUE(tube.empty() || IsComplete(tube));
    }
  }
}

}  // namespace
}  // namespace nook::arcade::watersort
