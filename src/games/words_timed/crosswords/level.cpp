/*
 * Converts a crosswords level to and from JSON, and checks on reading that the square can be
 * filled and has words to be judged by.
 */
#include "games/words_timed/crosswords/level.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace nook::words_timed {

XWordsData XWordsData::FromJson(const Json& json) {
  XWordsData level{LevelTexts::FromJson(json), json.Get<Texts>("words"),
                   json.Get<TableSize>("tableSize"), json.Get<Texts>("diagonalsWords"),
                   json.Get<std::vector<int>>("diagonalWordsIndexes")};
  // Comes before the tile count, which multiplies this width.
  Require(level.tableSize == TableSize::FourBYFour || level.tableSize == TableSize::FiveBYFive,
          "the grid must be 4 or 5 wide");
  // A square of 4 needs 16 tiles. With fewer it could not become full, and submitting would stay
  // closed.
  Require(Count(Join(level.words, "")) == level.wordSize() * level.wordSize(),
          "every slot needs one tile");
  Require(!level.diagonalsWords.empty(), "the level has no diagonal words");
  return level;
}

Json XWordsData::ToJson() const {
  return LevelTexts::ToJson()
      .Set("words", words)
      .Set("tableSize", wordSize())
      .Set("diagonalsWords", diagonalsWords)
      .Set("diagonalWordsIndexes", diagonalWordsIndexes);
}

}  // namespace nook::words_timed
