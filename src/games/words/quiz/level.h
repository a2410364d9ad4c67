#pragma once

#include "games/words/plain/level.h"

namespace nook::words {

/// What the level records of half words, hidden alphabets and love-hate begin with.
struct QuizLevel {
  static QuizLevel FromJson(const Json& json);
  /// A record's JSON: these two fields, then the game's own.
  Json ToJsonWith(std::initializer_list<Json::Member> fields) const;
  /// What the HUD shows before the start; empty for nothing.
  std::string Instruction() const { return isInstructionOn ? instructionMessage : ""; }

  bool isInstructionOn = false;
  /// A translation key.
  std::string instructionMessage;
};

/// A question of exactly `Words` words, in capitals and short enough for the screen.
template <int Words>
struct WordsQuestion {
  static constexpr int kWords = Words;
  static constexpr int kLongestWord = 12;

  static WordsQuestion FromJson(const Json& json) {
    WordsQuestion question{ReadWords(json, "questionWords", kUnlimited, kLongestWord)};
    Require(Count(question.questionWords) == kWords, "a question must have {} words", kWords);
    return question;
  }
  Json ToJson() const { return Json::Object({{"questionWords", questionWords}}); }

  Texts questionWords;
};

}  // namespace nook::words
