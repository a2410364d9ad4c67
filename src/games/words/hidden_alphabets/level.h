#pragma once

#include "games/words/quiz/level.h"

namespace nook::words {

using MissingWordsQuestion = WordsQuestion<10>;

/// One level. A play goes through all its questions, and may hide any letter of a word.
struct MissingAlpabetsData : QuizLevel {
  static constexpr LevelFile kFile{"levels/hidden_alphabets.json", "missingAlpabetsDatas"};
  /// What every shipped level has.
  static constexpr int kQuestions = 10;
  static MissingAlpabetsData FromJson(const Json& json);
  Json ToJson() const;

  std::vector<MissingWordsQuestion> missingWordsQuestions;
};

}  // namespace nook::words
