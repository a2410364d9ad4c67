#pragma once

#include "games/words_timed/common/dictionary.h"
#include "games/words_timed/frame/timed_level.h"

namespace nook::words_timed {

/// Asks for `answerOption` words of one kind.
struct VowelWordsQuestion {
  DictionaryType dictionaryType = DictionaryType::GeneralDic;
  std::string question;
  int answerOption = 1;

  static VowelWordsQuestion FromJson(const Json& json);
  Json ToJson() const;
};

/// A level of vowel words. Hint list q holds an answer for each field of question q.
struct VowelWordsData : LevelTexts {
  static constexpr LevelFile kFile{"levels/vowel_words.json", "vowelWordsData"};

  std::string levelQuestion;
  /// The vowels that every answer must hold.
  std::string vowelSearch;
  std::vector<VowelWordsQuestion> Questions;

  /// Whether `value` is one or more capital vowels, and nothing else.
  static bool StringContainTest(std::string_view value);
  static VowelWordsData FromJson(const Json& json);
  Json ToJson() const;
};

}  // namespace nook::words_timed
