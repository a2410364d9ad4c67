/*
 * Converts an anagram grid level to and from JSON, and on reading refuses a grid that its tiles do
 * not fill exactly.
 */
#include "games/words_timed/anagram_grid/level.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace nook::words_timed {

AnagramGridData AnagramGridData::FromJson(const Json& json) {
  AnagramGridData level{LevelTexts::FromJson(json), json.Get<Texts>("words"),
                        json.Get<StringTable>("table"), json.Get<Texts>("givenLetters")};
  const MarkerGrid grid = level.Grid();
  Require(grid.rows() == grid.columns(), "the grid is not square");
  // Order is ignored: the tiles "TAC" fit the slots C, A, T. Given letters are not in Solution(),
  // so they need no tile.
  Require(std::ranges::is_permutation(Join(level.words, ""), Join(grid.Solution(), "")),
          "the tiles are not the letters of the slots");
  return level;
}

Json AnagramGridData::ToJson() const {
  return LevelTexts::ToJson()
      .Set("words", words)
      .Set("table", table)
      .Set("givenLetters", givenLetters);
}

}  // namespace nook::words_timed
