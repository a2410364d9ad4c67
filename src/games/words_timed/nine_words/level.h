#pragma once

#include "games/words_timed/frame/timed_level.h"

namespace nook::words_timed {

/// A level of nine words: a prompt for each field, and the rules that every word must meet.
struct NineWordsData : LevelTexts {
  static constexpr LevelFile kFile{"levels/nine_words.json", "nineWordsDatas", false};

  Texts wordsData{};
  /// A word has as many letters as its prompt says.
  bool checkEveryWordLength = false;
  /// A word begins with its prompt.
  bool checkFirstLetterofWord = false;
  bool isFirstLetterVowel = false;
  /// A word holds `vowelWord` and no other vowel.
  bool CanContainVowels = false;
  std::string vowelWord{};

  static NineWordsData FromJson(const Json& json);
  Json ToJson() const;
};

}  // namespace nook::words_timed
