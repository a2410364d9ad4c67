#pragma once

#include "core/words/game_logics.h"
#include "games/words_timed/common/dictionary.h"
#include "games/words_timed/frame/timed_level.h"

namespace nook::words_timed {

/// What an answer is. Only WORDS and SENTENCE can be played.
enum class AlphabetTeasure { NONE, WORDS, SENTENCE, NAME };

/// One question and the rules that it switches on. The rules' texts are in capitals.
struct AlphabetTeasuresQuestionsInfo {
  AlphabetTeasure questionType = AlphabetTeasure::WORDS;
  DictionaryType dictionary = DictionaryType::None;
  std::string questions{};
  /// How many answers it asks for.
  int TotalWord = 1;

  WordLengthType wordLength = WordLengthType::None;
  /// Turns the length rule into "four or five letters".
  bool fourorFiveLetters = false;
  std::string containWord{};

  /// `Word` must stand at `specificLetterPosition`, and the answer not end with `isNotLastWord`. A
  /// text for the end is written backwards: "TA" asks for a word that ends in AT.
  bool specificLetterCheck = false;
  std::string Word{};
  CheckWordType specificLetterPosition = CheckWordType::NONE;
  std::string isNotLastWord{};

  /// Every letter at `vowelPosition` must be a vowel.
  bool ContainVowels = false;
  CheckWordType vowelPosition = CheckWordType::NONE;

  /// `LastWord` must stand at `ConsonentPosition`; without one, the last letter is a consonant.
  bool ContainConsonents = false;
  std::string LastWord{};
  CheckWordType ConsonentPosition = CheckWordType::NONE;

  static AlphabetTeasuresQuestionsInfo FromJson(const Json& json);
  Json ToJson() const;
};

/// A level of alphabet treasures. Hint list q holds answers to question q, in lower case.
struct AlphabetTeasuresData : LevelTexts {
  static constexpr LevelFile kFile{"levels/alphabet_treasures.json", "alphabetTeasuresDatas"};

  std::vector<AlphabetTeasuresQuestionsInfo> QuestionsData;

  static AlphabetTeasuresData FromJson(const Json& json);
  Json ToJson() const;
};

}  // namespace nook::words_timed
