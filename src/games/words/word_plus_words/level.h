#pragma once

#include "games/words/plain/level.h"

namespace nook::words {

/// A word with blanks. Any word that fits is right.
struct WordPlusWordsQuestions {
  static WordPlusWordsQuestions FromJson(const Json& json);
  Json ToJson() const;

  /// As one text, with '_' for a blank.
  std::string Pattern() const;

  /// One capital an entry; an empty entry is a blank.
  Texts characters;
};

/// A run of words with blanks.
struct WordPlusWordsData : LevelTexts {
  static constexpr LevelFile kFile{"levels/word_plus_words.json", "speedWordDatas"};
  static WordPlusWordsData FromJson(const Json& json);
  Json ToJson() const;

  std::vector<WordPlusWordsQuestions> questions;
};

}  // namespace nook::words
