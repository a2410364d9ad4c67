/*
 * Loads the word lists from JSON and refuses tables and answers that do not fit each other, so
 * every loaded list has at least one word to tap.
 */
#include "assessment/word_list/level.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace nook::assessment {
namespace {

// Wraps the words as one row of a table to reuse a conversion of StringTable, chosen by the member
// pointer, and reads them back in the same order.
void Convert(std::vector<std::string>& words, void (StringTable::*convert)()) {
  StringTable table = StringTable::FromRows({words});
  (table.*convert)();
  words = table.RowByRow();
}

}  // namespace

WordList WordList::FromJson(const Json& json) {
  const WordList list{
      json.Get<std::string>("question"), json.Get<std::string>("instructionMessage"),
      json.Get<std::vector<std::string>>("answers"), json.Get<StringTable>("wordListTable")};
  Require(list.wordListTable.colssss() == kColumns, "a word table must have {} columns", kColumns);
  const std::vector<std::string> words = list.Words();
  Require(!Has(words, ""), "a word table has an empty cell");
  Require(!list.answers.empty(), "a word list has no answers");
  for (const std::string& answer : list.answers) {
    // The words are trimmed but the answers are not: the cell " Cat " matches the answer "Cat",
    // while the answer "Cat " is refused.
    Require(Has(words, answer), "the answer \"{}\" is not in its table", answer);
  }
  return list;
}

std::vector<std::string> WordList::Words() const {
  std::vector<std::string> words = wordListTable.RowByRow();
  // Trims a copy; the table keeps its cells as loaded. IsTarget compares whole strings, so it
  // should be given words from here.
  for (std::string& word : words) word = Trim(word);
  return words;
}

bool WordList::IsTarget(const std::string& word) const { return Has(answers, word); }

void WordList::RemoveWhiteSpaces() {
  for (std::string& answer : answers) answer = Trim(answer);
}

void WordList::CovertToSmallLetter() { Convert(answers, &StringTable::CovertToSmallLetter); }

void WordList::ConverToCapital() { Convert(answers, &StringTable::ConverToCapital); }

void WordList::ConverFirstLetterCapital() {
  Convert(answers, &StringTable::ConverFirstLetterCapital);
}

WordListContainer WordListContainer::FromJson(const Json& json) {
  const WordListContainer data{json.Get<float>("questionDisplayTime"),
                               json.Get<std::string>("instructionMessage"),
                               json.Get<std::vector<WordList>>("wordListQuestion")};
  Require(data.questionDisplayTime > 0, "the words are shown for no time");
  // Without a list, StartTest would go straight to the scores and no completion would be stored.
  Require(!data.wordListQuestion.empty(), "there are no word lists");
  return data;
}

}  // namespace nook::assessment
