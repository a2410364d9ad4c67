// Rows of one length, each with a gap. The letters that the hints give spell a word downwards.

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "games/words_timed/common/letters.h"
#include "games/words_timed/rows_and_columns/rules.h"
#include "makers/word_stock.h"
#include "makers/words_timed/level_book.h"

namespace nook::makers {
namespace {

constexpr int kLevels = 30;
constexpr int kLevelsOfOneHeight = 10;
constexpr int kLevelsOfOneWidth = 6;
constexpr int kFewestRows = 4;
constexpr int kShortestWord = 4;
/// Beyond this, a guess would be as good as an answer.
constexpr int kMostFittingLetters = 4;

const LevelTexts kTexts{
    "Every row lacks one letter. Drag a letter into each gap so that the row spells a word: C _ T "
    "can become CAT or CUT.\n\nThen press Check. One row that is no word loses the level.",
    "Drag letters in to complete the words."};

RowsAndColomnsQuestion RowOf(const std::string& word, int gap) {
  RowsAndColomnsQuestion row{LettersOf(word)};
  row.Characters[gap].clear();
  return row;
}

int FittingLetters(const RowsAndColomnsQuestion& row, const WordList& words) {
  int count = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) count += RowIsWord(row, {&letter, 1}, words);
  return count;
}

void MakeRowsAndColumns(Workshop& workshop) {
  const WordStock stock(workshop.assets());
  FreshWords fresh(workshop.random());
  LevelBook<RowsAndColomnsData> book;
  for (int number = 0; number < kLevels; ++number) {
    const int height = kFewestRows + number / kLevelsOfOneHeight;
    const int width = kShortestWord + number / kLevelsOfOneWidth;
    const Texts words = stock.Posable(width, width, ReachAt(number, kLevels));
    const std::string key = fresh.Take(stock.Posable(height, height, kEveryday), [](auto& word) {
      return word.find_first_of("JQXZ") == std::string::npos;
    });

    RowsAndColomnsData level{kTexts, {}};
    for (const char letter : key) {
      const auto row_of = [&](const std::string& word) {
        return RowOf(word, IndexOf(word, letter));
      };
      level.Questions.push_back(row_of(fresh.Take(words, [&](const std::string& word) {
        return Has(word, letter) &&
               FittingLetters(row_of(word), stock.general()) <= kMostFittingLetters;
      })));
    }
    book.Add(level, HintLevelData::OfAnswers(LettersOf(key)));
  }
  book.Write(workshop);
}

const Maker kMaker("rows_and_columns", MakeRowsAndColumns);

}  // namespace
}  // namespace nook::makers
