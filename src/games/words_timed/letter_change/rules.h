#pragma once

#include "core/words/word_list.h"
#include "games/words_timed/letter_change/level.h"

namespace nook::words_timed {

/// Whether `typed` is as long as the given word, which is when it counts as an answer.
bool IsAnswered(const LetterChangeQuestions& word, std::string_view typed);

/// Whether `typed` is another word of that length whose letters, the changed place aside, all occur
/// among the given word's other letters. They may stand in any order, and repeat.
bool IsLetterChange(const LetterChangeQuestions& word, std::string_view typed,
                    const WordList& words);

}  // namespace nook::words_timed
