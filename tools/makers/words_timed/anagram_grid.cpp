// Small crosswords of common words, with a few letters given, into which the tiles fit in one way
// only.

#include <algorithm>
#include <optional>
#include <set>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "games/words_timed/anagram_grid/level.h"
#include "makers/word_stock.h"
#include "makers/words_timed/grid_filler.h"
#include "makers/words_timed/level_book.h"

namespace nook::makers {
namespace {

constexpr int kLevelsOfOneShape = 5;
constexpr int kAttempts = 5000;
constexpr int kPuzzlesOfOneSolution = 20;

// The cells must form a square, since the loops over columns take their end from the number of
// rows.
struct Shape {
  Crossword cells;
  // Must not exceed the open cells less one for each row, or WithGivenLetters would never end. The
  // first shape has 8 open cells in 3 rows, so 5 would be the most.
  int given;
  int reach;
};

const Shape kShapes[] = {
    {{"...", ".*.", "..."}, 2, kFamiliar},
    {{"....", ".**.", ".**.", "...."}, 3, kEveryday},
    {{"*...", "....", "....", "...*"}, 4, kFamiliar},
    {{"...*", "....", "....", "*..."}, 3, kFamiliar},
    {{".....", ".*.*.", ".....", ".*.*.", "....."}, 7, kFamiliar},
    {{".....", ".*.*.", ".....", ".*.*.", "....."}, 5, kWellKnown},
};

const LevelTexts kTexts{
    "Drag every tile into the grid so that it spells words both across and down. The first "
    "group of tiles fills the top row, the next group the second row, and so on: T, A and C "
    "could make CAT.\n\n"
    "Then press Check. Only one grid is right, and one wrong letter loses the level.",
    "Make words across and down.\nEach group of tiles fills one row."};

/// A filling with no word twice, and few that earlier levels had.
Crossword FindSolution(const Shape& shape, const GridFiller& filler, const FreshWords& fresh,
                       Random& random) {
  std::optional<Crossword> solution;
  for (int attempt = 0; !solution; ++attempt) {
    Require(attempt < kAttempts, "a shape has no more fillings");
    filler.FillFreely(shape.cells, random, [&](const Crossword& grid) {
      const Texts words = EntriesOf(grid);
      const auto used =
          std::ranges::count_if(words, [&](auto& word) { return fresh.IsUsed(word); });
      // A quarter of the words, rounded down, may have been used before: one of four, two of
      // eight. The set is as large as the list only when no word stands twice.
      if (used <= Count(words) / 4 && std::set(words.begin(), words.end()).size() == words.size()) {
        solution = grid;
      }
      // False stops the filler at the first filling that passes. If it ends without one, the loop
      // around it makes another try.
      return !solution;
    });
  }
  return *solution;
}

/// For each row, the letters that the puzzle leaves open.
Texts MissingLetters(const Crossword& puzzle, const Crossword& solution) {
  Texts missing(puzzle.size());
  for (int row = 0; row < Count(puzzle); ++row) {
    for (int column = 0; column < Count(puzzle); ++column) {
      if (puzzle[row][column] == kOpenCell) missing[row] += solution[row][column];
    }
  }
  return missing;
}

bool HasOneSolution(const Crossword& puzzle, const Crossword& solution, const GridFiller& judge) {
  int solutions = 0;
  // The judge gets the tiles of all rows as one pool, so a second filling counts even if it needs
  // tiles moved to another row. The search ends at the second, as more would not change the
  // answer.
  judge.FillWithTiles(puzzle, Join(MissingLetters(puzzle, solution), ""),
                      [&](const Crossword&) { return ++solutions < 2; });
  return solutions == 1;
}

/// Gives letters away, mostly in rows that have many open, so that every row keeps some tiles.
Crossword WithGivenLetters(const Shape& shape, const Crossword& solution, Random& random) {
  Crossword puzzle = shape.cells;
  const int size = Count(puzzle);
  const auto open_in = [&](int row) { return std::ranges::count(puzzle[row], kOpenCell); };
  // The count rises only when a letter is really given; a refused cell just leads to another pick.
  for (int given = 0; given < shape.given;) {
    const int row = random.Range(0, size);
    const int column = random.Range(0, size);
    // A row is passed over if it has fewer open cells than another row drawn at random. The row
    // with the most is therefore never refused here, and the giving leans towards rows with many.
    if (puzzle[row][column] != kOpenCell || open_in(row) < open_in(random.Range(0, size))) continue;
    // The last open cell of a row stays open, so that the row keeps a tile.
    if (open_in(row) == 1) continue;
    puzzle[row][column] = solution[row][column];
    ++given;
  }
  return puzzle;
}

/// None for a solution that would need more letters given, which would leave nothing to think
/// about.
std::optional<Crossword> FindPuzzle(const Shape& shape, const Crossword& solution,
                                    const GridFiller& judge, Random& random) {
  for (int attempt = 0; attempt < kPuzzlesOfOneSolution; ++attempt) {
    Crossword puzzle = WithGivenLetters(shape, solution, random);
    if (HasOneSolution(puzzle, solution, judge)) return puzzle;
  }
  return std::nullopt;
}

AnagramGridData LevelOf(const Crossword& puzzle, const Crossword& solution, Random& random) {
  AnagramGridData level{kTexts, {}, StringTable::FromLetters(solution), {}};
  for (const std::string& letters : MissingLetters(puzzle, solution)) {
    level.words.push_back(Scrambled(letters, random));
  }
  for (int row = 0; row < Count(puzzle); ++row) {
    for (int column = 0; column < Count(puzzle); ++column) {
      if (puzzle[row][column] == kOpenCell || puzzle[row][column] == kBlackCell) continue;
      // The letter must be saved before the mark overwrites it. Going row by row puts givenLetters
      // in the same order as the marks. The table takes the column first, the puzzle the row.
      level.givenLetters.push_back(level.table.At(column, row));
      level.table.At(column, row) = MarkerGrid::kGivenMark;
    }
  }
  return level;
}

void MakeAnagramGrid(Workshop& workshop) {
  const WordStock stock(workshop.assets());
  // The judge fills from the whole general list, while the fillers below keep to posable words
  // within a shape's reach. A second filling made of rarer words is therefore found too.
  const GridFiller judge(Texts(stock.general().begin(), stock.general().end()));
  Random& random = workshop.random();
  FreshWords fresh(random);
  LevelBook<AnagramGridData> book;
  for (const Shape& shape : kShapes) {
    const GridFiller filler(stock.Posable(3, Count(shape.cells), shape.reach));
    for (int made = 0; made < kLevelsOfOneShape;) {
      const Crossword solution = FindSolution(shape, filler, fresh, random);
      const std::optional<Crossword> puzzle = FindPuzzle(shape, solution, judge, random);
      if (!puzzle) continue;
      // Words are marked as used only once their solution has a puzzle. A solution without one is
      // dropped and does not count towards the levels of its shape.
      for (const std::string& word : EntriesOf(solution)) fresh.Use(word);
      const AnagramGridData level = LevelOf(*puzzle, solution, random);
      book.Add(level, HintLevelData::OfAnswers(level.Grid().Solution()));
      ++made;
    }
  }
  book.Write(workshop);
}

const Maker kMaker("anagram_grid", MakeAnagramGrid);

}  // namespace
}  // namespace nook::makers
