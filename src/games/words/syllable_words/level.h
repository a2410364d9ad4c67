#pragma once

#include "games/words/plain/level.h"

namespace nook::words {

/// Syllables, and the words that they join into.
struct SyllableWordsData : LevelTexts {
  static constexpr LevelFile kFile{"levels/syllable_words.json", "syllableWordsDatas"};
  static SyllableWordsData FromJson(const Json& json);
  Json ToJson() const;

  /// The syllables, clockwise round the ring.
  Texts questions;
  Texts answers;
};

}  // namespace nook::words
