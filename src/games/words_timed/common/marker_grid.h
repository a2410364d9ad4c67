#pragma once

#include <string>
#include <vector>

#include "core/kits/string_table.h"
#include "games/words_timed/frame/hint_record.h"

namespace nook::words_timed {

/// A crossword grid read from a table in which "*" is a black cell, "#" a given letter and anything
/// else the letter that belongs in a slot. Cells and slots are numbered row by row.
class MarkerGrid {
 public:
  static constexpr std::string_view kBlackMark = "*";
  static constexpr std::string_view kGivenMark = "#";

  enum class Kind { kBlack, kGiven, kSlot };
  struct Cell {
    Kind kind = Kind::kBlack;
    std::string letter;
    int column = 0;
    int row = 0;
  };

  /// Throws a DataError unless there is a slot, every letter is a capital, and `given_letters` has
  /// one for each given cell.
  explicit MarkerGrid(const StringTable& table, const Texts& given_letters = {});

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  const std::vector<Cell>& cells() const { return cells_; }

  /// The letter that belongs in each slot.
  Texts Solution() const;
  /// The numbers of the slots in one row.
  std::vector<int> SlotsOfRow(int row) const;
  int RowOfSlot(int slot) const { return slots_[slot].row; }
  bool IsSolvedBy(const Texts& slot_letters) const { return slot_letters == Solution(); }

 private:
  int columns_;
  int rows_;
  std::vector<Cell> cells_;
  std::vector<Cell> slots_;
};

}  // namespace nook::words_timed
