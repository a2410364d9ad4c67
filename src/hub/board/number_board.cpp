/*
 * Finds groups of equal neighbours, closes gaps and plans the routes of a merge on a five-column
 * board where 0 means empty. Of these steps only Pack changes the cells; the searches leave them
 * as they are. A group from GetDeletList or FindChain can go on to FindPath, which relies on its
 * cells being connected.
 */
#include "hub/board/number_board.h"

#include <functional>

#include "hub/board/a_star.h"

namespace nook::hub {

std::vector<int> NumberBoard::GetDeletList(int index) const {
  std::vector<int> group;
  if (cells_[index] != 0) FillDeleteList(group, index);
  return group;
}

void NumberBoard::FillDeleteList(std::vector<int>& group, int index) const {
  group.push_back(index);
  // Without the column test, cell 5 at the left edge would count cell 4, the right end of the row
  // below, as its neighbour.
  const int left = GetCol(index) > 0 ? index - 1 : kNoCell;
  const int right = GetCol(index) < kColumns - 1 ? index + 1 : kNoCell;
  for (const int next : {left, right, index - kColumns, index + kColumns}) {
    if (IsIndex(cells_, next) && cells_[next] == cells_[index] && !Has(group, next)) {
      FillDeleteList(group, next);
    }
  }
}

std::vector<int> NumberBoard::FindChain(int minimum) const {
  for (int index = size() - 1; index >= 0; --index) {
    std::vector<int> group = GetDeletList(index);
    if (Count(group) >= minimum) return group;
  }
  return {};
}

std::vector<int> NumberBoard::CellsHolding(int number) const {
  std::vector<int> found;
  for (int column = 0; column < kColumns; ++column) {
    for (int index = column; index < size(); index += kColumns) {
      if (cells_[index] == number) found.push_back(index);
    }
  }
  return found;
}

std::vector<sDropData> NumberBoard::Pack(Gravity gravity) {
  const int first_row = gravity == Gravity::kDown ? 0 : rows() - 1;
  const int stride = gravity == Gravity::kDown ? kColumns : -kColumns;
  std::vector<sDropData> moves;
  for (int column = 0; column < kColumns; ++column) {
    int free = GetIndex(first_row, column);
    // If column 0 holds 0, 3, 0, 7 from the bottom, packing down gives the moves 5 to 0 and 15 to
    // 5.
    for (int index = free; IsIndex(cells_, index); index += stride) {
      if (cells_[index] == 0) continue;
      if (index != free) {
        std::swap(cells_[index], cells_[free]);
        moves.push_back({index, free});
      }
      free += stride;
    }
  }
  return moves;
}

std::vector<PathRDM> NumberBoard::FindPath(const std::vector<int>& group, int kept) const {
  Grid grid(kColumns, rows());
  // Grid numbers its positions as this board does, and only the group is walkable, so no route
  // leaves it.
  for (const int index : group) grid.setWalk(grid.PositionOf(index), true);
  std::vector<PathRDM> routes;
  for (const int index : group) {
    if (index != kept) routes.push_back({AStar(grid).FindCells(index, kept), index});
  }
  std::ranges::stable_sort(routes, std::greater{},
                           [](const PathRDM& route) { return route.paths.size(); });
  return routes;
}

}  // namespace nook::hub
