#pragma once

#include "games/words_timed/frame/timed_level.h"

namespace nook::words_timed {

/// One row: a left word that ends with the middle letter and a right word that begins with it.
/// Stored as five pieces, so that "C", "2", "A", "1", "E" is C _ _ A and A _ E.
struct QuestionData {
  std::string first_letter;
  int left_slots = 0;
  std::string middle_letter;
  int right_slots = 0;
  std::string last_letter;

  static QuestionData FromJson(const Json& json);
  Json ToJson() const;
};

/// A level of word flow. It has a hint list for each word, left before right, with a letter for
/// each slot.
struct WordFlowData : LevelTexts {
  static constexpr LevelFile kFile{"levels/word_flow.json", "wordFlowDatas"};

  std::vector<QuestionData> questionData;

  /// Every word runs through the first row's middle letter.
  const std::string& middle_letter() const { return questionData.front().middle_letter; }

  static WordFlowData FromJson(const Json& json);
  Json ToJson() const;
};

}  // namespace nook::words_timed
