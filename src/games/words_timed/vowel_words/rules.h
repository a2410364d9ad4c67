#pragma once

#include "games/words_timed/vowel_words/level.h"

namespace nook::words_timed {

/// Whether `answer` holds each of the level's vowels and stands in `words`, the question's list.
bool IsVowelWord(const VowelWordsData& level, std::string_view answer, const WordList& words);

}  // namespace nook::words_timed
