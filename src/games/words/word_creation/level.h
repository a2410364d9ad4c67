#pragma once

#include "games/words/plain/level.h"

namespace nook::words {

/// How a word must be linked to the one before it.
enum class WordCreationLogics {
  LastTwoLetterTOFirstTwoLetter,
  SecAndThirletterTOFirstTwoLetter,
  LastLetterTOFirstLetter,
  MiddleLetterTOFirstLetter,
  TwoLetterTOTwoLetter,
  FirstLetterTOLastLetter,
  StartwithSbutnothavePreWordlastletter,
  FirstLetterTOMiddleLetter,
  ThreeLettersFromPreWordNotHavingOtherLetters
};

/// A start word, and the rules by which a chain of words grows from it.
struct WordCreationData : LevelTexts {
  static constexpr LevelFile kFile{"levels/word_creation.json", "wordCreationDatas"};
  static WordCreationData FromJson(const Json& json);
  Json ToJson() const;

  std::string QuestionWord;
  /// The length of the finished chain, the start word included.
  int CreateWords = 0;
  WordCreationLogics wordCreationLogics{};
  bool isFixedLengthWord = false;
  int fixedLegthWordSize = 0;
  /// Whether `currentVowelWord` is the only vowel allowed.
  bool canContainWords = false;
  std::string currentVowelWord;
  float maxTime = 0;
};

}  // namespace nook::words
