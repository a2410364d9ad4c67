/*
 * Reads and writes runs of words with blanks, and turns a word into the pattern that its row of
 * boxes is built from. Loading makes sure that each entry is empty or a single capital, so the
 * pattern of a loaded word has one character for each entry.
 */
#include "games/words/word_plus_words/level.h"

#include "core/words/letters.h"

namespace nook::words {
namespace {

constexpr int kLongestWord = 9;

}  // namespace

WordPlusWordsQuestions WordPlusWordsQuestions::FromJson(const Json& json) {
  const WordPlusWordsQuestions word{ReadList<std::string>(json, "characters", kLongestWord)};
  // A full word would leave the player no box to fill.
  Require(Has(word.characters, ""), "the word has no blank");
  for (const std::string& letter : word.characters) {
    Require(letter.empty() || (Count(letter) == 1 && IsCapitalWord(letter)),
            "\"{}\" is not one capital", letter);
  }
  return word;
}

Json WordPlusWordsQuestions::ToJson() const { return Json::Object({{"characters", characters}}); }

std::string WordPlusWordsQuestions::Pattern() const {
  std::string pattern;
  // The entries "C", "" and "T" become "C_T".
  for (const std::string& letter : characters) pattern += letter.empty() ? "_" : letter;
  return pattern;
}

WordPlusWordsData WordPlusWordsData::FromJson(const Json& json) {
  return {LevelTexts::FromJson(json),
          ReadList<WordPlusWordsQuestions>(json, "questions", kUnlimited)};
}

Json WordPlusWordsData::ToJson() const { return WriteLevel(*this, {{"questions", questions}}); }

}  // namespace nook::words
