// Hand-written clues for words that spell another word backwards, and a criss-cross grid into which
// a level's answers fit in one way only.

#include <algorithm>
#include <optional>
#include <set>

#include "core/helpers/string_extensions.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "games/words_timed/common/letters.h"
#include "games/words_timed/volvograms/level.h"
#include "makers/words_timed/grid_filler.h"
#include "makers/words_timed/level_book.h"

namespace nook::makers {
namespace {

constexpr int kLevels = 15;
constexpr int kLevelsOfTwoQuestions = 7;
constexpr int kMostColumns = 8;
constexpr int kMostRows = 6;
/// Words are laid out on a board this wide, which is then cropped.
constexpr int kBoard = 2 * kMostColumns + 1;
/// A level picks from this many of the easiest pairs that are left.
constexpr int kChoice = 7;
constexpr int kLayoutAttempts = 200;
constexpr int kChoiceAttempts = 200;

const LevelTexts kTexts{
    "Each card has two answers, one the other spelled backwards, like GAS and SAG. Type them in "
    "either order, and press Enter or leave the box. A wrong or repeated word loses the "
    "level.\n\n"
    "Then drag letters into the grid until every answer fits, across or down.",
    "Find the mirror words, then fit them in the grid."};

struct Placement {
  int column;
  int row;
  bool across;
};

std::optional<Crossword> WithWord(Crossword board, const std::string& word, Placement at) {
  for (int i = 0; i < Count(word); ++i) {
    const int row = at.row + (at.across ? 0 : i);
    const int column = at.column + (at.across ? i : 0);
    if (!IsIndex(board, row) || !IsIndex(board[row], column)) return std::nullopt;
    if (board[row][column] != kBlackCell && board[row][column] != word[i]) return std::nullopt;
    board[row][column] = word[i];
  }
  return board;
}

/// The placements at which `word` shares a letter with the board.
std::vector<Placement> Crossings(const Crossword& board, const std::string& word) {
  std::vector<Placement> placements;
  for (int cell = 0; cell < kBoard * kBoard; ++cell) {
    const int row = cell / kBoard;
    const int column = cell % kBoard;
    for (int i = 0; i < Count(word); ++i) {
      if (board[row][column] != word[i]) continue;
      placements.push_back({column - i, row, true});
      placements.push_back({column, row - i, false});
    }
  }
  return placements;
}

Crossword Cropped(Crossword board) {
  std::erase(board, std::string(kBoard, kBlackCell));
  size_t left = kBoard;
  size_t right = 0;
  for (const std::string& row : board) {
    left = std::min(left, row.find_first_not_of(kBlackCell));
    right = std::max(right, row.find_last_not_of(kBlackCell));
  }
  for (std::string& row : board) row = row.substr(left, right - left + 1);
  return board;
}

/// A grid whose entries are exactly `words`, all joined up.
std::optional<Crossword> CrissCross(const Texts& words, Random& random) {
  Texts laid{words.front()};
  Crossword board = *WithWord(Crossword(kBoard, std::string(kBoard, kBlackCell)), words.front(),
                              {kBoard / 2, kBoard / 2, true});
  while (laid.size() < words.size()) {
    laid.push_back(words[laid.size()]);
    std::optional<Crossword> grown;
    for (const Placement at : random.Shuffled(Crossings(board, laid.back()))) {
      grown = WithWord(board, laid.back(), at);
      if (grown && std::ranges::is_permutation(EntriesOf(*grown), laid)) break;
      grown.reset();
    }
    if (!grown) return std::nullopt;
    board = *grown;
  }
  return Cropped(board);
}

std::string LettersIn(const Crossword& grid) { return ReplaceAll(Join(grid, ""), "*", ""); }

/// The grid with its letters taken out.
Crossword ShapeOf(Crossword grid) {
  for (std::string& row : grid) {
    std::ranges::replace_if(
        row, [](char cell) { return cell != kBlackCell; }, kOpenCell);
  }
  return grid;
}

/// The palette has every letter, so the search may use more of each than the solution does.
bool HasOneSolution(const Crossword& grid, const Texts& words) {
  int solutions = 0;
  GridFiller(words).FillWithTiles(ShapeOf(grid), Join(words, ""), [&](const Crossword& filled) {
    solutions += std::ranges::is_permutation(EntriesOf(filled), words);
    return solutions < 2;
  });
  return solutions == 1;
}

std::optional<Crossword> FindGrid(const Texts& words, Random& random) {
  for (int attempt = 0; attempt < kLayoutAttempts; ++attempt) {
    const auto grid = CrissCross(random.Shuffled(words), random);
    if (!grid || Count(*grid) > kMostRows || Count(grid->front()) > kMostColumns) continue;
    if (HasOneSolution(*grid, words)) return grid;
  }
  return std::nullopt;
}

/// Whether one answer lies within another, as RAT does in RATS, so that their clues would be alike.
bool Overlap(const Texts& words) {
  return std::ranges::any_of(words, [&](const std::string& part) {
    return std::ranges::count_if(words, [&](auto& word) { return Contains(word, part); }) > 1;
  });
}

/// Makes a level of these records (word, clue, clue of its mirror) if their answers have a grid
/// of a new shape.
bool TryLevel(const std::vector<Texts>& records, std::set<Crossword>& shapes, Random& random,
              LevelBook<VolvogramData>& book) {
  VolvogramData level{kTexts, {}, {}};
  std::vector<Texts> hints;
  for (const Texts& record : records) {
    const Texts& answers =
        hints.emplace_back(Texts{record[0], StringExtension::Reverse(record[0])});
    level.questionData.push_back(
        {fmt::format("{0} ({2})\n{1} ({2})", record[1], record[2], record[0].size()), answers});
  }
  const Texts words = HintLevelData::OfOptions(hints).All();
  if (Overlap(words)) return false;
  const auto grid = FindGrid(words, random);
  if (!grid || !shapes.insert(ShapeOf(*grid)).second) return false;
  level.table = StringTable::FromLetters(*grid);
  hints.resize(VolvogramData::kGridHints);
  hints.push_back(LettersOf(LettersIn(*grid)));
  book.Add(level, HintLevelData::OfOptions(hints));
  return true;
}

void MakeVolvograms(Workshop& workshop) {
  Random& random = workshop.random();
  std::vector<Texts> records =
      workshop.ReadMaterialRecords("words_timed/material/reversed_words.txt", 3);
  LevelBook<VolvogramData> book;
  std::set<Crossword> shapes;
  for (int number = 0; number < kLevels; ++number) {
    // The easiest pairs that are left have often proved hard to cross, so two levels in three drop
    // one.
    if (number % 3 != 0) records.erase(records.begin());
    std::vector<Texts> chosen;
    int attempts = 0;
    do {
      Require(++attempts < kChoiceAttempts, "level {} has no grid", number);
      chosen.assign(records.begin(),
                    records.begin() + std::min(kChoice + attempts, Count(records)));
      random.Shuffle(chosen);
      chosen.resize(number < kLevelsOfTwoQuestions ? 2 : 3);
    } while (!TryLevel(chosen, shapes, random, book));
    for (const Texts& record : chosen) std::erase(records, record);
  }
  book.Write(workshop);
}

const Maker kMaker("volvograms", MakeVolvograms);

}  // namespace
}  // namespace nook::makers
