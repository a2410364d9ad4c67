#pragma once

#include "core/words/word_list.h"
#include "games/words_timed/word_flow/level.h"

namespace nook::words_timed {

/// The level's words, left before right, with `letters` in its slots in reading order.
Texts FlowWords(const WordFlowData& level, const Texts& letters);

/// Whether those are all words. Any word will do, not only the one that the hints spell.
bool AllFlowWordsExist(const WordFlowData& level, const Texts& letters, const WordList& words);

}  // namespace nook::words_timed
