/*
 * Scores a board row by row, without regard to case, and accepts it if more than half of the
 * level's rows are right.
 */
#include "games/words_timed/words_in_words/rules.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace nook::words_timed {

bool MostRowsAreRight(const WordsinWordsData& level, const Texts& placed) {
  int score = 0;
  for (int row = 0; row < Count(level.Characters) && row < Count(placed); ++row) {
    if (ToUpper(placed[row]) == ToUpper(level.littleWords[level.Characters[row].Id])) ++score;
  }
  // Doubling avoids a rounded half: 3 of 5 rows are enough, as 6 > 5, but 2 of 4 are not, as 4 > 4
  // fails. Rows without a placed word still count in the total.
  return 2 * score > Count(level.Characters);
}

}  // namespace nook::words_timed
