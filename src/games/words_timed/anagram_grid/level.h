#pragma once

#include "games/words_timed/common/marker_grid.h"
#include "games/words_timed/frame/timed_level.h"

namespace nook::words_timed {

/// A level of anagram grid. Hint s is the letter of slot s.
struct AnagramGridData : LevelTexts {
  static constexpr LevelFile kFile{"levels/anagram_grid.json", "anagramGridDatas"};

  /// The tiles, in groups: between them exactly the letters of the slots.
  Texts words;
  StringTable table;
  Texts givenLetters;

  MarkerGrid Grid() const { return MarkerGrid(table, givenLetters); }

  static AnagramGridData FromJson(const Json& json);
  Json ToJson() const;
};

}  // namespace nook::words_timed
