#pragma once

#include "core/words/word_list.h"
#include "games/words_timed/rows_and_columns/level.h"

namespace nook::words_timed {

/// Whether the row spells a word with `letter` in its slot. An empty slot spells none.
bool RowIsWord(const RowsAndColomnsQuestion& row, std::string_view letter, const WordList& words);

/// Whether every row does, with the letters in row order.
bool AllRowsAreWords(const RowsAndColomnsData& level, const Texts& letters, const WordList& words);

}  // namespace nook::words_timed
