#pragma once

#include <string>
#include <vector>

#include "hub/model/configs.h"

namespace nook::hub {

/// The level that teaches CONNECT.
inline constexpr int kGuideLevel = 30001;

/// The cells of one line, from one of its dots onwards.
using Line = std::vector<int>;

/// A CONNECT board and its solution. A cell's index is row * columns + column, with row 0 on top.
///
/// In the level table the cells are the text `Maps`: one pair [colour, step] a cell, where the step
/// is 0 for the two dots of a colour and counts from 1 along the line between them.
struct ConnectLevel {
  /// Throws a DataError unless the record describes whole lines that cover its board.
  static ConnectLevel Parse(const LevelModel& record);
  std::string ToMaps() const;

  int size() const { return rows * columns; }
  /// The neighbours of a cell: up, right, down, left.
  std::vector<int> GetAroundNode(int cell) const;
  bool AreNeighbours(int cell, int other) const;
  /// For every cell the colour of its dot, or 0.
  std::vector<int> Dots() const;

  int rows = 0;
  int columns = 0;
  /// The line of colour k, from dot to dot, is solution[k - 1].
  std::vector<Line> solution;
};

}  // namespace nook::hub
