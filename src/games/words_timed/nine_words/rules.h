#pragma once

#include "games/words_timed/nine_words/level.h"

namespace nook::words_timed {

/// Whether `word` meets the level's rules in field number `field`. There is no word list: any
/// letters that meet them count. An empty field meets none.
bool FitsField(const NineWordsData& level, int field, const std::string& word);

}  // namespace nook::words_timed
