/*
 * Keeps the line as a list of cells that starts with the first cell of the path and never becomes
 * empty.
 */
#include "arcade/oneline/rules.h"

#include <algorithm>

namespace nook::arcade::oneline {

Line::Line(Level level) : level_(std::move(level)), cells_{level_.path.front()} {}

bool Line::Covers(int cell) const { return std::ranges::find(cells_, cell) != cells_.end(); }

bool Line::CanExtendTo(int cell) const {
  return level_.AreNeighbours(head(), cell) && level_.IsOpen(cell) && !Covers(cell);
}

Line::Change Line::Enter(int cell) {
  // Stepping back is tested first, as CanExtendTo refuses covered cells.
  if (cells_.size() > 1 && cells_[cells_.size() - 2] == cell) {
    cells_.pop_back();
    return Change::kTakenBack;
  }
  if (!CanExtendTo(cell)) return Change::kNone;
  cells_.push_back(cell);
  return Change::kExtended;
}

void Line::Hint() {
  ++hints_used_;
  // The first hint shows 4 cells and the second 7, up to the whole path.
  const size_t shown = 1 + kHintStep * hints_used_;
  cells_ = level_.path;
  cells_.resize(std::min(shown, cells_.size()));
}

}  // namespace nook::arcade::oneline
