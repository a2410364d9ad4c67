// Words that, stacked in exactly one order, spell a word down each diagonal.

#include <algorithm>

#include "core/helpers/string_extensions.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "games/words_timed/common/letters.h"
#include "games/words_timed/crosswords/rules.h"
#include "makers/word_stock.h"
#include "makers/words_timed/level_book.h"

namespace nook::makers {
namespace {

constexpr int kLevels = 30;
constexpr int kSmallLevels = 20;
constexpr int kAttempts = 200000;

constexpr std::string_view kHelp =
    "Lay a word in each row to spell two diagonals.\nThe one from the top left starts with {}.";

// One letter per cell in reading order, so a cell's index is row * size + column, the numbering
// that LevelOf takes apart again.
Texts CellsOf(const Texts& rows) { return LettersOf(Join(rows, "")); }

/// With the rows of a solved square as its example.
std::string InstructionWith(const Texts& rows) {
  const auto [main, other] = ReadDiagonals(CellsOf(rows), Count(rows));
  return fmt::format(
      "Lay each word in a row of the grid. In the right order, the two green diagonals spell "
      "hidden words from the top down: the rows {} hide {} and {}.\n\n"
      "Fill every cell, then press Check. If the diagonals are not the two hidden words, the "
      "level is lost.",
      Join(rows, ", "), main, other);
}

/// "CONS" or "SUED", which the word stock takes for words of their own.
bool LooksInflected(const std::string& word, const WordStock& stock) {
  // The last letter is cut off and the rest looked up: "CONS" as "CON", "SUED" as "SUE". The tests
  // are for capitals, so a word must be in capitals before it comes here.
  return (word.ends_with('S') || word.ends_with("ED")) &&
         stock.general().Contains(word.substr(0, word.size() - 1));
}

/// A word for each row, holding that row's letters of both diagonals; none if some row has none.
Texts FindRows(const Diagonals& diagonals, const Texts& words, const FreshWords& fresh,
               Random& random) {
  const int size = Count(diagonals.from_top_left);
  Texts rows;
  for (int row = 0; row < size; ++row) {
    Texts fitting;
    // In row 1 of a 4x4 square, the word's letter 1 must be the second letter of one diagonal and
    // its letter 2 the second of the other. In a 5x5 square both diagonals cross at letter 2 of
    // row 2, so diagonals with different middle letters leave that row nothing to choose from.
    std::ranges::copy_if(words, std::back_inserter(fitting), [&](const std::string& word) {
      return word[row] == diagonals.from_top_left[row] &&
             word[size - 1 - row] == diagonals.from_top_right[row] && !fresh.IsUsed(word) &&
             !Has(rows, word) && word != diagonals.from_top_left &&
             word != diagonals.from_top_right;
    });
    if (fitting.empty()) return {};
    // The pick is final. If a later row finds no word, the whole attempt is dropped rather than
    // another word tried here.
    rows.push_back(random.Pick(fitting));
  }
  return rows;
}

/// Whether no other order of the rows puts words on both diagonals.
bool HasOneOrder(const Texts& solution, const WordList& words) {
  Texts rows = solution;
  // `next_permutation` reaches every order only when it starts from the sorted one. The rows all
  // differ, so that makes 24 orders for four rows and 120 for five.
  std::ranges::sort(rows);
  do {
    const auto [main, other] = ReadDiagonals(CellsOf(rows), Count(rows));
    // A rival order counts even if its diagonals spell other words than the hidden ones. The
    // second diagonal also counts when it reads as a word from the bottom up, which makes the test
    // stricter.
    const bool spells = words.Contains(main) &&
                        (words.Contains(other) || words.Contains(StringExtension::Reverse(other)));
    if (spells && rows != solution) return false;
  } while (std::next_permutation(rows.begin(), rows.end()));
  return true;
}

// Guesses two diagonals, looks for rows to match, and starts again with new diagonals when either
// step fails. A solution uses up size + 2 words: the rows and both diagonals.
Texts FindSolution(int size, int reach, const WordStock& stock, FreshWords& fresh, Random& random) {
  Texts words = stock.Posable(size, size, reach);
  for (std::string& word : words) word = ToUpper(word);
  // This has to follow the change to capitals, because LooksInflected compares with a capital S
  // and ED.
  std::erase_if(words, [&](const std::string& word) { return LooksInflected(word, stock); });
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const Diagonals diagonals{random.Pick(words), random.Pick(words)};
    const auto& [main, other] = diagonals;
    if (main == other || fresh.IsUsed(main) || fresh.IsUsed(other)) continue;
    const Texts rows = FindRows(diagonals, words, fresh, random);
    if (rows.empty() || !HasOneOrder(rows, stock.general())) continue;
    // Words are marked only once the whole square is accepted, so failed attempts use up none of
    // them.
    for (const std::string& word : rows) fresh.Use(word);
    fresh.Use(main);
    fresh.Use(other);
    return rows;
  }
  throw DataError("no more words have two diagonals");
}

XWordsData LevelOf(const Texts& rows, const std::string& instruction, Random& random) {
  const int size = Count(rows);
  const auto [main, other] = ReadDiagonals(CellsOf(rows), size);
  const LevelTexts texts{instruction, fmt::format(kHelp, main.front())};
  // The words start in the solved order, and the loop below shuffles until they are in another. It
  // can end because FindRows never puts the same word in two rows.
  XWordsData level{texts, rows, static_cast<TableSize>(size), {main, other}, {}};
  while (level.words == rows) random.Shuffle(level.words);
  for (int cell = 0; cell < size * size; ++cell) {
    const int row = cell / size;
    const int column = cell % size;
    // For size 4 this collects cells 0, 3, 5, 6, 9, 10, 12 and 15. For size 5 the middle cell, 12,
    // lies on both diagonals but is added once, since one test covers both.
    if (column == row || column == size - 1 - row) level.diagonalWordsIndexes.push_back(cell);
  }
  return level;
}

void MakeCrosswords(Workshop& workshop) {
  const WordStock stock(workshop.assets());
  FreshWords fresh(workshop.random());
  // The example square comes from the same FreshWords as the levels, and before them, so none of
  // its words turns up in a level.
  const std::string instruction =
      InstructionWith(FindSolution(4, kEveryday, stock, fresh, workshop.random()));
  LevelBook<XWordsData> book;
  for (int number = 0; number < kLevels; ++number) {
    // Levels 0 to 19 have four rows, the other ten have five.
    const Texts rows = FindSolution(number < kSmallLevels ? 4 : 5, ReachAt(number, kLevels), stock,
                                    fresh, workshop.random());
    // The hints list the cells of the solved order, not of the shuffled words that the player is
    // given.
    book.Add(LevelOf(rows, instruction, workshop.random()),
             HintLevelData::OfAnswers(CellsOf(rows)));
  }
  book.Write(workshop);
}

const Maker kMaker("crosswords", MakeCrosswords);

}  // namespace
}  // namespace nook::makers
