/*
 * Puts each row's letter into its gap and looks the word up, stopping at the first row that fails.
 */
#include "games/words_timed/rows_and_columns/rules.h"

#include "engine/base/lists.h"

namespace nook::words_timed {

bool RowIsWord(const RowsAndColomnsQuestion& row, std::string_view letter, const WordList& words) {
  std::string word;
  for (const std::string& character : row.Characters) {
    word += character.empty() ? letter : character;
  }
  // C, A, a gap and T with no letter would spell CAT, so an empty letter is turned down on its
  // own.
  return !letter.empty() && words.Contains(word);
}

bool AllRowsAreWords(const RowsAndColomnsData& level, const Texts& letters, const WordList& words) {
  if (letters.size() != level.Questions.size()) return false;
  for (int row = 0; row < Count(letters); ++row) {
    if (!RowIsWord(level.Questions[row], letters[row], words)) return false;
  }
  return true;
}

}  // namespace nook::words_timed
