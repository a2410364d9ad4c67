/*
 * Finds a way across a grid with an A* search. Grid::find lists the positions that one step can
 * reach, and FindCells explores them in the order of their estimated total cost. The search works
 * on cell indexes, which pick out the Visit records, while Find turns positions into indexes on
 * the way in and back on the way out. The records live only as long as one search, so searches do
 * not affect each other.
 */
#include "hub/board/a_star.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nook::hub {
namespace {

constexpr AVec2 kStraightSteps[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
constexpr AVec2 kDiagonalSteps[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
constexpr float kDiagonalCost = 1.4f;
constexpr int kNoParent = -1;

/// What a search knows about one position.
struct Visit {
  // The cost of the best way found so far from the start to this cell.
  float g = 0;
  // g plus the estimate for the rest of the way; the lowest f is explored next.
  float f = 0;
  bool opened = false;
  bool closed = false;
  int parent = kNoParent;
};

bool MayCutCorner(DiagonalMovement movement, bool one_side_free, bool other_side_free) {
  switch (movement) {
    case DiagonalMovement::ALWAYS:
      return true;
    case DiagonalMovement::IFATMOSTONEOBSTACLE:
      return one_side_free || other_side_free;
    case DiagonalMovement::ONLYWHENNOOBSTACLES:
      return one_side_free && other_side_free;
    default:
      return false;
  }
}

std::vector<int> BackTrace(const std::vector<Visit>& visits, int cell) {
  std::vector<int> path;
  // Follows the parents from the end back to the start, which has none, so the list comes out
  // backwards and is then reversed. Both ends are part of the path.
  for (; cell != kNoParent; cell = visits[cell].parent) path.push_back(cell);
  std::ranges::reverse(path);
  return path;
}

}  // namespace

std::vector<AVec2> Grid::find(AVec2 at, DiagonalMovement movement) const {
  std::vector<AVec2> neighbours;
  for (const AVec2 step : kStraightSteps) {
    const AVec2 next{at.x + step.x, at.y + step.y};
    if (isWalk(next)) neighbours.push_back(next);
  }
  for (const AVec2 step : kDiagonalSteps) {
    const AVec2 next{at.x + step.x, at.y + step.y};
    // The two sides are the cells that the step squeezes between: from (2, 2) to (3, 3) they are
    // (3, 2) and (2, 3).
    if (isWalk(next) && MayCutCorner(movement, isWalk({next.x, at.y}), isWalk({at.x, next.y}))) {
      neighbours.push_back(next);
    }
  }
  return neighbours;
}

std::vector<AVec2> AStar::Find(AVec2 start, AVec2 end) const {
  std::vector<AVec2> path;
  for (const int cell : FindCells(grid_.IndexOf(start), grid_.IndexOf(end))) {
    path.push_back(grid_.PositionOf(cell));
  }
  return path;
}

std::vector<int> AStar::FindCells(int start, int end) const {
  std::vector<Visit> visits(grid_.size());
  // The start keeps its g and f of 0. It needs no estimate, being the only choice in the first
  // round.
  std::vector<int> open{start};
  while (!open.empty()) {
    const auto cheapest = std::ranges::min_element(open, {}, [&](int at) { return visits[at].f; });
    const int current = *cheapest;
    // Tested when the end is taken from the list, not when it is first seen, since a cheaper way
    // to it may turn up in between. If start and end are the same, the path is that one cell.
    if (current == end) return BackTrace(visits, end);
    // This must come before the loop below, where push_back can invalidate the iterator.
    open.erase(cheapest);
    visits[current].closed = true;

    const AVec2 here = grid_.PositionOf(current);
    for (const AVec2 next : grid_.find(here, movement_)) {
      Visit& visit = visits[grid_.IndexOf(next)];
      const bool straight = next.x == here.x || next.y == here.y;
      const float cost = visits[current].g + (straight ? 1 : kDiagonalCost);
      // Skips explored cells and ways that are no cheaper than the known one. The start is closed
      // in the first round, so it never gets a parent and BackTrace can end there.
      if (visit.closed || (visit.opened && cost >= visit.g)) continue;
      // A cell that is already open only gets its new cost and parent, without a second entry in
      // the list.
      if (!visit.opened) open.push_back(grid_.IndexOf(next));
      visit = {.g = cost,
               .f = cost + doCost(next, grid_.PositionOf(end)),
               .opened = true,
               .parent = current};
    }
  }
  // No open cell is left, so the end is out of reach, and Find returns an empty path.
  return {};
}

// Estimates the cost between two positions, regardless of obstacles. For 3 columns and 1 row
// apart, MANHATTAN gives 4, EUCLIDEAN about 3.16, OCTILE about 3.41 (0.41 * 1 + 3) and CHEBYSHEV
// 3.
float AStar::doCost(AVec2 from, AVec2 to) const {
  const auto dx = static_cast<float>(std::abs(from.x - to.x));
  const auto dy = static_cast<float>(std::abs(from.y - to.y));
  switch (heuristic_) {
    case HeuristicType::MANHATTAN:
      return dx + dy;
    case HeuristicType::EUCLIDEAN:
      return std::hypot(dx, dy);
    case HeuristicType::OCTILE:
      return (std::numbers::sqrt2_v<float> - 1) * std::min(dx, dy) + std::max(dx, dy);
    case HeuristicType::CHEBYSHEV:
      return std::max(dx, dy);
  }
  return 0;
}

}  // namespace nook::hub
