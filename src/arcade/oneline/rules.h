#pragma once

#include <vector>

#include "arcade/oneline/level.h"

namespace nook::arcade::oneline {

/// Solution steps that each hint adds.
inline constexpr int kHintStep = 3;

/// The line drawn on a board, from the start cell to its head.
class Line {
 public:
  /// What a finger did to the line by entering a cell.
  enum class Change { kNone, kExtended, kTakenBack };

  explicit Line(Level level);

  const Level& level() const { return level_; }
  const std::vector<int>& cells() const { return cells_; }
  int head() const { return cells_.back(); }

  bool Covers(int cell) const;
  /// Whether the cell is open, free and beside the head.
  bool CanExtendTo(int cell) const;
  bool IsComplete() const { return cells_.size() == level_.path.size(); }

  /// Extends the line to a free neighbour, or takes it back to the cell just before its head.
  Change Enter(int cell);

  /// Wipes the line and begins it again at any cell, as the level editor may.
  void StartAt(int cell) { cells_ = {cell}; }

  /// Wipes the line and draws the start of the solution: three steps more with every hint.
  void Hint();

 private:
  Level level_;
  std::vector<int> cells_;
  int hints_used_ = 0;
};

}  // namespace nook::arcade::oneline
