/*
 * Reads the digit tables of both directions from JSON and requires them to be playable before
 * handing them on. The checks cover what a run relies on without testing it again.
 */
#include "assessment/digit_span/level.h"

#include "assessment/digit_span/rules.h"
#include "engine/base/lists.h"

namespace nook::assessment {
namespace {

void CheckTable(const ForwardBackwardNumber& data, bool backward) {
  const StringTable& table = data.table(backward);
  Require(table.rowsss() >= data.row && table.colssss() >= data.column,
          "a digit table is smaller than {} rows of {}", data.row, data.column);
  for (const std::string& digits : table.RowByRow()) {
    // An empty item could not be answered, since the field ignores an empty text.
    Require(!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos,
            "\"{}\" is not a string of digits", digits);
  }
  // A trial staircase tests the start row that a run will use: row 3 forward needs at least four
  // rows, row 2 backward three.
  const Staircase start(data, backward);
  Require(start.IsOnTable(), "the digit tables do not reach the first item");
  // The practice answer is limited to the first item's length, so a shorter first item would cut
  // it off.
  Require(start.digits().size() >= HelpQuestion(backward).size(),
          "the first item is shorter than the practice item");
}

}  // namespace

ForwardBackwardNumber ForwardBackwardNumber::FromJson(const Json& json) {
  const ForwardBackwardNumber data{json.Get<std::vector<std::string>>("instructions"),
                                   json.Get<int>("row"), json.Get<int>("column"),
                                   json.Get<StringTable>("tableForward"),
                                   json.Get<StringTable>("tableBack")};
  Require(Count(data.instructions) >= 2, "each direction needs an instruction");
  CheckTable(data, false);
  CheckTable(data, true);
  return data;
}

}  // namespace nook::assessment
