#pragma once

#include "games/words_timed/words_in_words/level.h"

namespace nook::words_timed {

/// Whether more than half of the rows hold their own little word. `placed` has the word in each
/// row's gap.
bool MostRowsAreRight(const WordsinWordsData& level, const Texts& placed);

}  // namespace nook::words_timed
