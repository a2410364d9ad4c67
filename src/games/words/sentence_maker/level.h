#pragma once

#include "games/words/plain/level.h"

namespace nook::words {

/// Patterns of vowels and consonants, each to be matched by a word.
struct SentenceMakerData : LevelTexts {
  static constexpr LevelFile kFile{"levels/sentence_maker.json", "sentenceMakerDatas"};
  static SentenceMakerData FromJson(const Json& json);
  Json ToJson() const;

  /// Such as "CVCC", from top to bottom.
  Texts patternDatas;
};

/// A vowel for each V and a consonant for anything else. No word list is consulted.
bool FollowsPattern(std::string_view word, std::string_view pattern);

}  // namespace nook::words
