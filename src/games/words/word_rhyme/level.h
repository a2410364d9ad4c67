#pragma once

#include "games/words/plain/level.h"

namespace nook::words {

/// Words to find rhymes for, a minute each.
struct WordRymeData : LevelTexts {
  static constexpr LevelFile kFile{"levels/word_rhyme.json", "wordRymeDatas"};
  static WordRymeData FromJson(const Json& json);
  Json ToJson() const;

  Texts words;
};

}  // namespace nook::words
