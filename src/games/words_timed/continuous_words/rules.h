#pragma once

#include "games/words_timed/continuous_words/level.h"

namespace nook::words_timed {

/// Whether `text` is the level's answer. Blanks and case count; most punctuation does not.
bool ReadsAsAnswer(const ContinuousWordsData& level, std::string_view text);

}  // namespace nook::words_timed
