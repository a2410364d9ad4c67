#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/random.h"

namespace nook::makers {

/// A crossword as rows of capitals, with '*' for a black cell and '.' for an open one.
using Crossword = std::vector<std::string>;

inline constexpr char kBlackCell = '*';
inline constexpr char kOpenCell = '.';

/// The runs of two cells or more, across and then down.
std::vector<std::string> EntriesOf(const Crossword& grid);

/// Finds the ways to fill a crossword so that every entry is one of its words.
class GridFiller {
 public:
  /// Told of each filling; returns whether to look for more.
  using Visitor = std::function<bool(const Crossword&)>;

  explicit GridFiller(const std::vector<std::string>& words);

  /// Fills the open cells with `tiles`, each used once.
  void FillWithTiles(const Crossword& grid, const std::string& tiles, const Visitor& visit) const;
  /// Fills them with any letters, in a random order, and gives up after a while.
  void FillFreely(const Crossword& grid, Random& random, const Visitor& visit) const;

 private:
  class Search;

  /// Whether a run that is filled up to and including `place` can still become a word.
  bool CanBecomeWord(const std::string& line, int place) const;

  std::map<int, std::vector<std::string>> words_by_length_;
};

}  // namespace nook::makers
