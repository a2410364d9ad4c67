/*
 * Runs the path search over small grids drawn as text and checks the cells of the path or its
 * length, for the heuristics and for the four rules on diagonal steps.
 */
#include "hub/board/a_star.h"

#include <gmock/gmock.h>

#include "engine/base/lists.h"

namespace nook::hub {
namespace {

using testing::ElementsAre;
using enum DiagonalMovement;

/// Rows of '.' for walkable and '#' for blocked.
Grid GridOf(const std::vector<std::string>& rows) {
  // The first row sets the width, so the rows must be equally long and there must be at least one.
  Grid grid(Count(rows[0]), Count(rows));
  for (int cell = 0; cell < grid.size(); ++cell) {
    const AVec2 at = grid.PositionOf(cell);
    grid.setWalk(at, rows[at.y][at.x] == '.');
  }
  return grid;
}

TEST(AStarTest, GoesRoundWallsWithEveryHeuristic) {
  using enum HeuristicType;
  // Cells count along the rows from 0, so the wall is cells 1 and 4. Only one way round remains,
  // down the left side and up the right, and the heuristic must not change it.
  const Grid grid = GridOf({".#.", ".#.", "..."});
  for (const HeuristicType heuristic : {MANHATTAN, EUCLIDEAN, OCTILE, CHEBYSHEV}) {
    EXPECT_THAT(AStar(grid, NEVER, heuristic).FindCells(0, 2), ElementsAre(0, 3, 6, 7, 8, 5, 2));
  }
  EXPECT_THAT(AStar(grid).FindCells(0, 0), ElementsAre(0));
  EXPECT_THAT(AStar(grid).FindCells(0, 1), ElementsAre()) << "a blocked end";
  EXPECT_THAT(AStar(grid).FindCells(1, 0), ElementsAre(1, 0)) << "a blocked start";
}

TEST(AStarTest, CutsCornersAsFarAsAllowed) {
  const auto lengths = [](DiagonalMovement movement) {
    std::vector<int> found;
    // Zero, one and then both cells beside the diagonal are blocked. Lengths include both ends: 2
    // is the diagonal step, 3 the way round a corner, and 0 means no path.
    for (const Grid& grid : {GridOf({"..", ".."}), GridOf({".#", ".."}), GridOf({".#", "#."})}) {
      found.push_back(Count(AStar(grid, movement, HeuristicType::CHEBYSHEV).Find({0, 0}, {1, 1})));
    }
    return found;
  };
  EXPECT_THAT(lengths(ALWAYS), ElementsAre(2, 2, 2));
  EXPECT_THAT(lengths(IFATMOSTONEOBSTACLE), ElementsAre(2, 2, 0));
  EXPECT_THAT(lengths(ONLYWHENNOOBSTACLES), ElementsAre(2, 3, 0));
  EXPECT_THAT(lengths(NEVER), ElementsAre(3, 3, 0));
}

}  // namespace
}  // namespace nook::hub
