#pragma once

#include <utility>
#include <vector>

#include "engine/base/lists.h"

namespace nook::hub {

inline constexpr int kNoCell = -1;

/// A number that moved from one cell to another when its board was packed.
struct sDropData {
  int srcIdx = 0;
  int dstIdx = 0;
  bool operator==(const sDropData&) const = default;
};

/// The way from a merged cell to the cell that its group merges into, both included.
struct PathRDM {
  std::vector<int> paths;
  int index = 0;
};

/// The cells of MERGE PLUS or FRANTIC TALLY: five columns of numbers, 0 where there is none. A
/// cell's index is column + row * 5, with row 0 at the bottom.
class NumberBoard {
 public:
  static constexpr int kColumns = 5;
  enum class Gravity { kDown, kUp };

  static NumberBoard Empty(int rows) { return NumberBoard(std::vector<int>(rows * kColumns)); }
  explicit NumberBoard(std::vector<int> cells) : cells_(std::move(cells)) {}

  static constexpr int GetIndex(int row, int column) { return column + row * kColumns; }
  static constexpr int GetRow(int index) { return index / kColumns; }
  static constexpr int GetCol(int index) { return index % kColumns; }

  int size() const { return Count(cells_); }
  int rows() const { return size() / kColumns; }
  const std::vector<int>& cells() const { return cells_; }
  int GetNumber(int index) const { return cells_[index]; }
  void setNumber(int index, int number) { cells_[index] = number; }

  /// The equal numbers that hang together with a cell, itself first; nothing for an empty cell.
  std::vector<int> GetDeletList(int index) const;
  /// The first group of at least `minimum` cells, looking from the highest index down; its first
  /// cell is that index. Nothing when there is none.
  std::vector<int> FindChain(int minimum) const;
  /// The cells that hold `number`, column by column from the bottom.
  std::vector<int> CellsHolding(int number) const;

  /// Closes the gaps in every column.
  std::vector<sDropData> Pack(Gravity gravity);

  /// For every cell of a group but `kept`, its way there inside the group; the longest comes first.
  std::vector<PathRDM> FindPath(const std::vector<int>& group, int kept) const;

 private:
  void FillDeleteList(std::vector<int>& group, int index) const;

  std::vector<int> cells_;
};

}  // namespace nook::hub
