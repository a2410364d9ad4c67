#pragma once

#include "games/words_timed/frame/timed_level.h"

namespace nook::words_timed {

/// A given word and the place of the letter to change. Only an example shows its `answer`.
struct LetterChangeQuestions {
  std::string question;
  std::string answer;
  int changeIndex = 0;

  static LetterChangeQuestions FromJson(const Json& json);
  Json ToJson() const;
};

/// A set of words that is played at once.
struct LetterChangeQuestionsContainer {
  static constexpr int kWords = 4;

  std::vector<LetterChangeQuestions> letterChangeQuestions;

  static LetterChangeQuestionsContainer FromJson(const Json& json);
  Json ToJson() const;
};

/// A level of letter change. Hint list s holds an answer for each word of set s.
struct LetterChangeLevelData : LevelTexts {
  static constexpr LevelFile kFile{"levels/letter_change.json", "letterChangeDatas"};

  std::vector<LetterChangeQuestions> exampleQuestion;
  std::vector<LetterChangeQuestionsContainer> letterChangeQuestionsContainer;

  static LetterChangeLevelData FromJson(const Json& json);
  Json ToJson() const;
};

}  // namespace nook::words_timed
