/*
 * Reads and writes the rows, and on loading holds them to one slot each and a common length, which
 * the game's grid relies on.
 */
#include "games/words_timed/rows_and_columns/level.h"

#include <algorithm>

namespace nook::words_timed {

RowsAndColomnsQuestion RowsAndColomnsQuestion::FromJson(const Json& json) {
  RowsAndColomnsQuestion row{json.Get<Texts>("Characters")};
  // C, an empty text and T pass; a row with two gaps or none does not.
  Require(std::ranges::count(row.Characters, "") == 1, "a row needs exactly one slot");
  return row;
}

Json RowsAndColomnsQuestion::ToJson() const { return Json::Object({{"Characters", Characters}}); }

RowsAndColomnsData RowsAndColomnsData::FromJson(const Json& json) {
  RowsAndColomnsData level{LevelTexts::FromJson(json),
                           json.Get<std::vector<RowsAndColomnsQuestion>>("Questions")};
  // The controller takes the grid's width from the first row, so there must be one.
  Require(!level.Questions.empty(), "the level has no rows");
  for (const RowsAndColomnsQuestion& row : level.Questions) {
    Require(row.Characters.size() == level.Questions.front().Characters.size(),
            "the rows differ in length");
  }
  return level;
}

Json RowsAndColomnsData::ToJson() const { return LevelTexts::ToJson().Set("Questions", Questions); }

}  // namespace nook::words_timed
