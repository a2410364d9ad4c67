/*
 * Builds grids of filler words in which some cells are shaded, and the shaded letters rearrange
 * into the answer. Make deals the answer and its fillers, TryGrid lays out random rows, and Shade
 * looks for the answer's letters in them. An attempt that fails gives nothing back, and Make's
 * search calls for another.
 */
#include <algorithm>

#include "engine/base/strings.h"
#include "games/words/letter_shuffle/level.h"
#include "makers/words/plain_levels.h"

namespace nook::makers {
namespace {

using words::LetterShuffleData;

constexpr int kLevels = 40;
constexpr auto kInstruction =
    "Rearrange the letters in the blue cells into one word, and type it without spaces. Blue X, F "
    "and O would make FOX.\n\nUse every blue letter once, and no others.";

// Shades a cell for each letter of the answer; false when the grid lacks one.
bool Shade(LetterShuffleData& level, Random& random) {
  for (const char letter : level.answer) {
    std::vector<LetterShuffleData::ShadedBoxes> cells;
    for (int column = 0; column < level.table.colssss(); ++column) {
      for (int row = 0; row < level.table.rowsss(); ++row) {
        // Skipping shaded cells gives a letter that occurs twice in the answer two cells of its
        // own.
        if (level.table.At(column, row)[0] == letter && !level.IsShaded(column, row)) {
          cells.push_back({column, row});
        }
      }
    }
    // The level is left half shaded here; TryGrid throws it away.
    if (cells.empty()) return false;
    level.shadedBoxes.push_back(random.Pick(cells));
  }
  return true;
}

// The rows are words too, to lead the eye astray.
std::optional<LetterShuffleData> TryGrid(const std::string& answer, const Texts& fillers, int rows,
                                         WordDealer& dealer) {
  Texts lines;
  while (Count(lines) < rows) {
    lines.push_back(dealer.random().Pick(fillers));
    // A filler drawn twice spoils the whole attempt.
    if (std::ranges::count(lines, lines.back()) > 1) return std::nullopt;
  }
  LetterShuffleData level{{kInstruction, "Make one word from the blue letters."},
                          StringTable::FromLetters(lines),
                          fmt::format("{} letters", Count(answer)),
                          answer,
                          {}};
  if (!Shade(level, dealer.random())) return std::nullopt;
  const std::string shaded = level.ShadedLetters();
  const auto is_screened = [&](auto& column) { return dealer.ShowsScreened(Join(column, "")); };
  // The shaded letters must not give the answer away by starting like it: for FOXES, a reading
  // that begins with FO is refused. Columns are checked because chance alone puts their letters
  // together.
  const bool is_fit = !shaded.starts_with(answer.substr(0, 2)) && !dealer.ShowsScreened(shaded) &&
                      std::ranges::none_of(level.table.wordTable, is_screened);
  return is_fit ? std::optional(level) : std::nullopt;
}

void Make(Workshop& shop) {
  WordDealer dealer(shop);
  std::vector<LetterShuffleData> levels;
  for (int index = 0; index < kLevels; ++index) {
    const int length = Rising(index, kLevels, 4, 8);
    // The one anagram allowed is the word itself. "tea" is passed over because "eat" uses the same
    // letters and would fit the cells as well.
    const std::string answer =
        dealer.Deal(length, ReachAt(index, kLevels, kEveryday, kFamiliar),
                    [&](auto& word) { return Count(dealer.stock().Anagrams(word)) == 1; });
    const Texts fillers = dealer.Candidates(Rising(index, kLevels, 4, 7), kFamiliar);
    const int rows = Rising(index, kLevels, 3, 4);
    levels.push_back(Search("grid", [&] { return TryGrid(answer, fillers, rows, dealer); }));
  }
  WriteLevels(shop, levels);
}

const Maker kMaker("letter_shuffle", Make);

}  // namespace
}  // namespace nook::makers
