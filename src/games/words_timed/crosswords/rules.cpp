/*
 * Reads the two diagonals out of the row-by-row letters and looks them up in the level's words.
 */
#include "games/words_timed/crosswords/rules.h"

#include "core/helpers/string_extensions.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "games/words_timed/common/letters.h"

namespace nook::words_timed {

Diagonals ReadDiagonals(const Texts& letters, int size) {
  Diagonals diagonals;
  // Both diagonals stay empty when the count does not fit, and the indexing below stays in range.
  if (Count(letters) != size * size) return diagonals;
  for (int row = 0; row < size; ++row) {
    diagonals.from_top_left += ToUpper(letters[row * size + row]);
    // With size 4 this takes slots 3, 6, 9 and 12, and the line above 0, 5, 10 and 15.
    diagonals.from_top_right += ToUpper(letters[row * size + size - 1 - row]);
  }
  return diagonals;
}

bool DiagonalsAreRight(const XWordsData& level, const Texts& letters) {
  const auto [main, other] = ReadDiagonals(letters, level.wordSize());
  const Texts& accepted = level.diagonalsWords;
  return Has(accepted, main) &&
         (Has(accepted, other) || Has(accepted, StringExtension::Reverse(other)));
}

}  // namespace nook::words_timed
