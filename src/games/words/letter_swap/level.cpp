#include "games/words/letter_swap/level.h"

#include <algorithm>

#include "core/words/letters.h"
#include "engine/base/strings.h"

namespace nook::words {

LetterSwapLevelData LetterSwapLevelData::FromJson(const Json& json) {
  const LetterSwapLevelData level{ReadMessages(json), Trim(json.Get<std::string>("Question")),
                                  Trim(json.Get<std::string>("answer"))};
  const auto alike = [](char a, char b) { return (a == ' ') == (b == ' '); };
  Require(level.Question != level.answer &&
              SortedLetters(level.Question) == SortedLetters(level.answer) &&
              std::ranges::equal(level.Question, level.answer, alike),
          "swapping letters does not turn the question into the answer");
  const Texts rows = level.Rows();
  const auto fits = [](const std::string& row) { return Count(row) <= kColumns; };
  Require(Count(rows) <= kMostRows && std::ranges::all_of(rows, fits),
          "the sentence does not fit the tile area");
  return level;
}

Json LetterSwapLevelData::ToJson() const {
  return WriteLevel(*this, {{"Question", Question}, {"answer", answer}});
}

Texts LetterSwapLevelData::Rows() const {
  Texts rows;
  for (const std::string& word : Split(Question, ' ')) {
    if (!rows.empty() && Count(rows.back()) + 1 + Count(word) <= kColumns) {
      rows.back() += ' ' + word;
    } else {
      rows.push_back(word);
    }
  }
  return rows;
}

}  // namespace nook::words
