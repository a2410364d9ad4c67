/*
 * Fills the open cells of a crossword by depth-first search and hands each complete filling to a
 * visitor. Words are kept in sorted lists by length, so one binary search tells whether the start
 * of a run can still grow into a word. Each fill runs its own Search, which works on a copy of the
 * grid and tests the runs across and down at every letter it meets. A false from the visitor, or
 * from a spent step budget, passes up through the whole recursion and ends it.
 */
#include "makers/words_timed/grid_filler.h"

#include <algorithm>
#include <limits>

#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace nook::makers {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kFreeFillSteps = 3000;

std::string ColumnOf(const Crossword& grid, int column) {
  std::string line;
  for (const std::string& row : grid) line += row[column];
  return line;
}

}  // namespace

/// Backtracks over the cells in reading order.
class GridFiller::Search {
 public:
  /// With `random`, letters never run out and are tried in a random order.
  Search(const GridFiller& filler, Crossword grid, const Visitor& visit, Random* random)
      : filler_(filler),
        grid_(std::move(grid)),
        visit_(visit),
        random_(random),
        steps_left_(random != nullptr ? kFreeFillSteps : std::numeric_limits<int>::max()) {}

  /// Returns whether to go on searching.
  bool From(int cell, const std::string& letters) {
    const int width = Count(grid_.front());
    if (cell == width * Count(grid_)) return visit_(grid_);
    // The budget is shared by the whole search and not renewed for a branch. A full grid is tested
    // for first, so a filling that is already complete still reaches the visitor.
    if (--steps_left_ < 0) return false;
    const int row = cell / width;
    const int column = cell % width;
    char& place = grid_[row][column];
    if (place == kBlackCell) return From(cell + 1, letters);
    // A preset letter that does not fit returns true: only this branch is dead, and the caller
    // goes on to its next letter.
    if (place != kOpenCell) return !Fits(row, column) || From(cell + 1, letters);

    const std::string choices = random_ != nullptr ? random_->Shuffled(letters) : letters;
    for (int i = 0; i < Count(choices); ++i) {
      // Equal tiles are tried once per cell. With "EEL" the second E is passed over, or the same
      // filling would be visited twice.
      if (IndexOf(choices, choices[i]) != i) continue;
      place = choices[i];
      if (!Fits(row, column)) continue;
      // The tile is taken out of a copy, so the next choice for this cell still has the full set.
      if (!From(cell + 1, random_ != nullptr ? letters : std::string(letters).erase(i, 1))) {
        return false;
      }
    }
    // The cell must be open again before going back, or the next visit would take the leftover
    // letter for a preset one.
    place = kOpenCell;
    return true;
  }

 private:
  bool Fits(int row, int column) const {
    return filler_.CanBecomeWord(grid_[row], column) &&
           filler_.CanBecomeWord(ColumnOf(grid_, column), row);
  }

  const GridFiller& filler_;
  Crossword grid_;
  const Visitor& visit_;
  Random* random_;
  int steps_left_;
};

std::vector<std::string> EntriesOf(const Crossword& grid) {
  Crossword lines = grid;
  for (int column = 0; column < Count(grid.front()); ++column) {
    lines.push_back(ColumnOf(grid, column));
  }
  std::vector<std::string> entries;
  for (const std::string& line : lines) {
    for (const std::string& run : Split(line, kBlackCell)) {
      if (run.size() > 1) entries.push_back(run);
    }
  }
  return entries;
}

GridFiller::GridFiller(const std::vector<std::string>& words) {
  for (const std::string& word : words) words_by_length_[Count(word)].push_back(ToUpper(word));
  // CanBecomeWord searches these lists by halves, which needs them sorted.
  for (auto& [length, list] : words_by_length_) std::ranges::sort(list);
}

void GridFiller::FillWithTiles(const Crossword& grid, const std::string& tiles,
                               const Visitor& visit) const {
  Search(*this, grid, visit, nullptr).From(0, tiles);
}

void GridFiller::FillFreely(const Crossword& grid, Random& random, const Visitor& visit) const {
  Search(*this, grid, visit, &random).From(0, std::string(kAlphabet));
}

bool GridFiller::CanBecomeWord(const std::string& line, int place) const {
  // The run reaches over open cells too, so its length is that of the finished entry, while the
  // prefix below stops at `place`.
  int start = place;
  int end = place;
  while (start > 0 && line[start - 1] != kBlackCell) --start;
  while (end < Count(line) && line[end] != kBlackCell) ++end;
  // A lone cell is no entry in this direction, so any letter will do.
  if (end - start == 1) return true;

  const auto words = words_by_length_.find(end - start);
  if (words == words_by_length_.end()) return false;
  const std::string prefix = line.substr(start, place - start + 1);
  // Words with the prefix stand together from the first one not below it: for "CA" among BOAT,
  // CART and COLD that is CART. At the last cell of a run the prefix has full length, so only the
  // exact word passes.
  const auto next = std::lower_bound(words->second.begin(), words->second.end(), prefix);
  return next != words->second.end() && next->starts_with(prefix);
}

}  // namespace nook::makers
