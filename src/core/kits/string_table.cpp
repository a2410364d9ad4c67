/*
 * Holds a grid of text cells, builds it from rows, letters or JSON, and writes it back to JSON.
 * Cells are stored column by column, so wordTable[column][row] is the order inside, while the
 * row-based builders and RowByRow() turn the grid around. The row count is taken from the first
 * column alone, so all columns must have the same length.
 */
#include "core/kits/string_table.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace nook {
namespace {

// A missing key reads as {0, 0}, which matches WritePair() leaving out a zero pair, so such a
// value survives being saved and loaded.
Vec2 ReadPair(const Json& json, std::string_view key) {
  const auto pair = json.Get<std::vector<float>>(key, {0, 0});
  Require(pair.size() == 2, "{} must be two numbers", key);
  return {pair[0], pair[1]};
}

void WritePair(Json& json, std::string_view key, Vec2 pair) {
  if (pair != Vec2{}) json.Set(key, std::vector{pair.x, pair.y});
}

void Convert(StringTable::Cells& cells, std::string (*convert)(std::string_view)) {
  for (auto& column : cells) {
    for (std::string& cell : column) cell = convert(Trim(cell));
  }
}

// Lowers the whole text first, so that capitals further on do not remain: "pARIS" becomes "Paris".
std::string AsName(std::string_view text) { return Capitalised(ToLower(text)); }

}  // namespace

StringTable::StringTable(int columns, int rows)
    : wordTable(columns, std::vector<std::string>(rows)) {}

// The rows {A, B, C} and {D, E, F} give three columns of two cells, {A, D}, {B, E} and {C, F}, so
// At(2, 0) is "C". Every row must be as long as the first. No rows at all give an empty table.
StringTable StringTable::FromRows(const Cells& rows) {
  StringTable table(rows.empty() ? 0 : Count(rows.front()), Count(rows));
  for (int row = 0; row < Count(rows); ++row) {
    Require(Count(rows[row]) == table.colssss(), "row {} differs in length from the first", row);
    for (int column = 0; column < table.colssss(); ++column) {
      table.At(column, row) = rows[row][column];
    }
  }
  return table;
}

StringTable StringTable::FromLetters(const std::vector<std::string>& rows) {
  Cells cells;
  for (const std::string& row : rows) {
    auto& letters = cells.emplace_back();
    // Makes one cell for each char, so letters have to be single bytes. A space is trimmed to an
    // empty cell but keeps its place: "A B" gives "A", "" and "B".
    for (const char letter : row) letters.push_back(Trim(std::string(1, letter)));
  }
  return FromRows(cells);
}

StringTable StringTable::FromJson(const Json& json) {
  StringTable table;
  table.wordTable = json.Get<Cells>("wordTable");
  table.cellSize = ReadPair(json, "cellSize");
  table.spacing = ReadPair(json, "spacing");
  table.constraintsCount = json.Get("constraintsCount", 0);

  const int columns = json.Get<int>("colssss");
  const int rows = json.Get<int>("rowsss");
  // The stored counts only check the cells and are not kept, since both sizes are worked out from
  // wordTable. Checking each column's length also upholds the equal lengths that RowByRow() needs.
  Require(table.colssss() == columns, "the table does not have {} columns", columns);
  for (const auto& column : table.wordTable) {
    Require(Count(column) == rows, "a column of the table does not have {} rows", rows);
  }
  return table;
}

Json StringTable::ToJson() const {
  Json json =
      Json::Object({{"wordTable", wordTable}, {"rowsss", rowsss()}, {"colssss", colssss()}});
  WritePair(json, "cellSize", cellSize);
  WritePair(json, "spacing", spacing);
  if (constraintsCount != 0) json.Set("constraintsCount", constraintsCount);
  return json;
}

int StringTable::colssss() const { return Count(wordTable); }

int StringTable::rowsss() const { return wordTable.empty() ? 0 : Count(wordTable.front()); }

const std::string& StringTable::At(int column, int row) const {
  return ItemAt(ItemAt(wordTable, column, "column"), row, "row");
}

std::string& StringTable::At(int column, int row) {
  return ItemAt(ItemAt(wordTable, column, "column"), row, "row");
}

std::vector<std::string> StringTable::RowByRow() const {
  std::vector<std::string> cells;
  for (int row = 0; row < rowsss(); ++row) {
    // Indexes without a check of its own, relying on columns of equal length. The table of A, B, C
    // over D, E, F comes out as A, B, C, D, E, F.
    for (const auto& column : wordTable) cells.push_back(column[row]);
  }
  return cells;
}

void StringTable::CovertToSmallLetter() { Convert(wordTable, ToLower); }

void StringTable::ConverToCapital() { Convert(wordTable, ToUpper); }

void StringTable::ConverFirstLetterCapital() { Convert(wordTable, AsName); }

}  // namespace nook
