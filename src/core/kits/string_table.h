#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/json.h"

namespace nook {

/// A grid of texts in a level record: letters, words or markers. What they mean is up to the game.
struct StringTable {
  using Cells = std::vector<std::vector<std::string>>;

  StringTable() : StringTable(2, 2) {}
  /// A table of empty cells.
  StringTable(int columns, int rows);
  /// From rows of equal length, top to bottom.
  static StringTable FromRows(const Cells& rows);
  /// From rows of one character a cell, in which a blank is an empty cell.
  static StringTable FromLetters(const std::vector<std::string>& rows);

  /// Throws a DataError unless the stored counts are those of the cells.
  static StringTable FromJson(const Json& json);
  Json ToJson() const;

  int colssss() const;
  int rowsss() const;
  /// Throws a DataError outside the table.
  const std::string& At(int column, int row) const;
  std::string& At(int column, int row);
  /// Every cell in reading order: row by row from the top left.
  std::vector<std::string> RowByRow() const;

  // Authoring aids. Each also trims the cells.
  void CovertToSmallLetter();
  void ConverToCapital();
  void ConverFirstLetterCapital();

  bool operator==(const StringTable&) const = default;

  /// Indexed [column][row].
  Cells wordTable;
  // For games that take their grid's layout from the table; zero otherwise.
  Vec2 cellSize;
  Vec2 spacing;
  int constraintsCount = 0;
};

}  // namespace nook
