#pragma once

#include "games/words/plain/level.h"

namespace nook::words {

/// A row: a word whose first and last letters are given.
struct DiamondWordQuestion {
  static DiamondWordQuestion FromJson(const Json& json);
  Json ToJson() const;

  std::string Word() const;
  /// The word with '_' for each letter to type.
  std::string Pattern() const;

  std::string startLetter;
  std::string endLetter;
  /// The letters between them.
  Texts answers;
};

/// Rows that make a diamond. Their clues are the lines of the help message.
struct DiamondWordsData : LevelTexts {
  static constexpr LevelFile kFile{"levels/diamond_words.json", "diamondWordsDatas"};
  static DiamondWordsData FromJson(const Json& json);
  Json ToJson() const;

  std::vector<DiamondWordQuestion> Questions;
};

}  // namespace nook::words
