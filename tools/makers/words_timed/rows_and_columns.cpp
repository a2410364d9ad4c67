// Rows of one length, each with a gap. The letters that the hints give spell a word downwards.

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "games/words_timed/common/letters.h"
#include "games/words_timed/rows_and_columns/level.h"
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
    "Every row lacks one letter. Drag a letter into each gap so that the row spells a word: "
    "C\u00A0_\u00A0T can become CAT or CUT.\n\n"
    "Then press Check. If any row is not a word, the level is lost.",
    "Drag letters in to complete the words."};

/// `word` with '_' for the first `letter` in it.
std::string WithGap(std::string word, char letter) {
  // Needs `letter` to occur in `word`. A letter that comes twice loses its first place alone:
  // CANAL with A becomes C_NAL.
  word[IndexOf(word, letter)] = '_';
  return word;
}

RowsAndColomnsQuestion RowOf(const std::string& pattern) {
  RowsAndColomnsQuestion row{LettersOf(pattern)};
  // The gap keeps its place in the row as an empty string, so the row is still as long as the
  // word. `pattern` must hold a '_'.
  row.Characters[IndexOf(pattern, '_')].clear();
  return row;
}

bool IsFair(const std::string& pattern, const WordStock& stock) {
  return Count(stock.Matching(pattern)) <= kMostFittingLetters && !stock.SuggestsScreened(pattern);
}

void MakeRowsAndColumns(Workshop& workshop) {
  const WordStock stock(workshop.assets());
  FreshWords fresh(workshop.random());
  LevelBook<RowsAndColomnsData> book;
  for (int number = 0; number < kLevels; ++number) {
    // Heights run 4, 5, 6, ten levels each.
    const int height = kFewestRows + number / kLevelsOfOneHeight;
    // Widths run from 4 to 8, six levels each: level 13 gives 4 + 13 / 6 = 6 letters.
    const int width = kShortestWord + number / kLevelsOfOneWidth;
    const Texts words = stock.Posable(width, width, ReachAt(number, kLevels));
    // The key needs `height` letters because each of them becomes the missing letter of one row.
    // J, Q, X and Z are kept out, as each key letter must also be found inside a word of the
    // level's width.
    const std::string key = fresh.Take(stock.Posable(height, height, kEveryday), [](auto& word) {
      return word.find_first_of("JQXZ") == std::string::npos;
    });

    RowsAndColomnsData level{kTexts, {}};
    for (const char letter : key) {
      // `Has` must come first, since `WithGap` relies on the letter being there.
      const std::string word = fresh.Take(words, [&](const std::string& candidate) {
        return Has(candidate, letter) && IsFair(WithGap(candidate, letter), stock);
      });
      level.Questions.push_back(RowOf(WithGap(word, letter)));
    }
    // Rows were added in the order of the key, so its letters serve as the answers from top to
    // bottom.
    book.Add(level, HintLevelData::OfAnswers(LettersOf(key)));
  }
  book.Write(workshop);
}

const Maker kMaker("rows_and_columns", MakeRowsAndColumns);

}  // namespace
}  // namespace nook::makers
