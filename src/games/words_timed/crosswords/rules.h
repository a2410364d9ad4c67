#pragma once

#include "games/words_timed/crosswords/level.h"

namespace nook::words_timed {

/// The two diagonals of a square of letters, both read downwards.
struct Diagonals {
  std::string from_top_left;
  std::string from_top_right;
};

/// `letters` holds the square's slots row by row.
Diagonals ReadDiagonals(const Texts& letters, int size);

/// Whether the diagonal from the top left is one of the level's words, and the other one too, read
/// either way. The remaining slots do not count.
bool DiagonalsAreRight(const XWordsData& level, const Texts& letters);

}  // namespace nook::words_timed
