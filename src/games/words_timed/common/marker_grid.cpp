/*
 * Reads a table of marks into cells in one pass, and keeps a second list of the slots alone. A
 * slot's number is its place in that second list, which is what the query methods go by.
 */
#include "games/words_timed/common/marker_grid.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "games/words_timed/common/letters.h"

namespace nook::words_timed {

MarkerGrid::MarkerGrid(const StringTable& table, const Texts& given_letters)
    : columns_(table.colssss()), rows_(table.rowsss()) {
  // Given letters are handed out in reading order: the second "#" takes the second letter.
  int givens_used = 0;
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      Cell cell{Kind::kSlot, Trim(table.At(column, row)), column, row};
      if (cell.letter == kBlackMark) {
        cells_.push_back({Kind::kBlack, "", column, row});
        continue;
      }
      if (cell.letter == kGivenMark) {
        cell.kind = Kind::kGiven;
        cell.letter = ItemAt(given_letters, givens_used++, "given letter");
      }
      // Runs after the "#" has been replaced, so given letters are checked as well.
      Require(IsCapital(cell.letter), "the grid's cell \"{}\" is not a capital", cell.letter);
      cells_.push_back(cell);
      if (cell.kind == Kind::kSlot) slots_.push_back(cell);
    }
  }
  Require(!slots_.empty(), "the grid has no slot");
}

Texts MarkerGrid::Solution() const {
  Texts letters;
  for (const Cell& slot : slots_) letters.push_back(slot.letter);
  return letters;
}

std::vector<int> MarkerGrid::SlotsOfRow(int row) const {
  std::vector<int> numbers;
  for (int slot = 0; slot < Count(slots_); ++slot) {
    // In the first row "*", "A", "#", "B", the slots are 0 and 1 although their cells are 1 and 3.
    if (slots_[slot].row == row) numbers.push_back(slot);
  }
  return numbers;
}

}  // namespace nook::words_timed
