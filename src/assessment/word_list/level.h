#pragma once

#include <string>
#include <vector>

#include "core/kits/string_table.h"

namespace nook::assessment {

inline constexpr char kWordListFile[] = "levels/assessment/word_list.json";

/// The words of one list, and those among them that are to be tapped.
struct WordList {
  static constexpr int kColumns = 4;

  std::string question;
  std::string instructionMessage;
  std::vector<std::string> answers;
  StringTable wordListTable;

  static WordList FromJson(const Json& json);

  /// Every cell, trimmed.
  std::vector<std::string> Words() const;
  bool IsTarget(const std::string& word) const;

  // Authoring aids for `answers`. Each also trims them.
  void RemoveWhiteSpaces();
  void CovertToSmallLetter();
  void ConverToCapital();
  void ConverFirstLetterCapital();
};

/// The lists of the word list test, in the order they are played.
struct WordListContainer {
  float questionDisplayTime = 0;
  std::string instructionMessage;
  std::vector<WordList> wordListQuestion;

  static WordListContainer FromJson(const Json& json);
};

}  // namespace nook::assessment
