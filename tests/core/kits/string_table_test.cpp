/*
 * Checks a table of strings that is addressed by column first but listed row by row, along with
 * its JSON form and clean-up of cells. Stored counts must agree with the cells.
 */
#include "core/kits/string_table.h"

#include <gtest/gtest.h>

namespace nook {
namespace {

TEST(StringTable, IsReadByColumnThenRowAndSurvivesStorage) {
  // A space stands for an empty cell.
  StringTable table = StringTable::FromLetters({"AB ", "DEF"});
  table.cellSize = {90, 80};
  EXPECT_EQ(table.colssss(), 3);
  EXPECT_EQ(table.rowsss(), 2);
  EXPECT_EQ(table.At(2, 1), "F");
  EXPECT_EQ(table.RowByRow(), (std::vector<std::string>{"A", "B", "", "D", "E", "F"}));
  // Column 1 exists but row 2 does not; swapped arguments would have found "F".
  EXPECT_THROW(table.At(1, 2), DataError);
  EXPECT_EQ(Json::Parse(table.ToJson().Dump()).As<StringTable>(), table);
}

TEST(StringTable, RefusesCountsThatAreNotItsOwn) {
  // The outer list holds columns, so this is two columns of one row, against the counts given. The
  // second text has columns of unequal length.
  for (const char* text : {R"({"wordTable": [["A"], ["B"]], "rowsss": 2, "colssss": 1})",
                           R"({"wordTable": [["A"], []], "rowsss": 1, "colssss": 2})"}) {
    EXPECT_THROW(Json::Parse(text).As<StringTable>(), DataError) << text;
  }
}

TEST(StringTable, TrimsAndCapitalisesCells) {
  StringTable table = StringTable::FromRows({{" aPPle ", "b", ""}});
  table.ConverFirstLetterCapital();
  EXPECT_EQ(table.RowByRow(), (std::vector<std::string>{"Apple", "B", ""}));
}

}  // namespace
}  // namespace nook
