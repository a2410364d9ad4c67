#pragma once

#include "games/words/plain/level.h"

namespace nook::words {

/// Sets of letters to find words for, against the clock.
struct ThreeLettersData : LevelTexts {
  static constexpr LevelFile kFile{"levels/three_letters.json", "threeLettersDatas"};
  static ThreeLettersData FromJson(const Json& json);
  Json ToJson() const;

  Texts Question;
};

/// Whether the letters of `set` first appear in `word` in the set's order. Both are in capitals.
bool HoldsSet(std::string_view word, std::string_view set);

}  // namespace nook::words
