/*
 * Reads and writes the clues and the grid's tables, and checks them against each other on loading.
 */
#include "games/words_timed/rhyme_time/level.h"

#include "engine/base/lists.h"

namespace nook::words_timed {

RymeTimeData RymeTimeData::FromJson(const Json& json) {
  RymeTimeData level{LevelTexts::FromJson(json), json.Get<Texts>("clues"),
                     json.Get<StringTable>("table"), json.Get<int>("greyBoxIndex"),
                     json.Get<Texts>("givenData")};
  // The table is turned into a grid to learn its size. With 11 columns, greyBoxIndex may be 0 to
  // 10.
  const MarkerGrid grid = level.Grid();
  Require(Count(level.clues) == grid.rows(), "every row needs one clue");
  Require(level.greyBoxIndex >= 0 && level.greyBoxIndex < grid.columns(),
          "the green column lies outside the grid");
  return level;
}

Json RymeTimeData::ToJson() const {
  return LevelTexts::ToJson()
      .Set("clues", clues)
      .Set("table", table)
      .Set("greyBoxIndex", greyBoxIndex)
      .Set("givenData", givenData);
}

}  // namespace nook::words_timed
