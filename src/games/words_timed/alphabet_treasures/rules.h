#pragma once

#include "games/words_timed/alphabet_treasures/level.h"

namespace nook::words_timed {

/// An answer that a rule cannot be tried on, such as one shorter than the ending asked for, is
/// undecided: its field stays open.
enum class Ruling { kAccepted, kWrong, kUndecided };

/// Whether every word of a sentence in capitals begins with T.
Ruling JudgeSentence(std::string_view sentence);

/// Tries the question's rules, in order, on a word in capitals. `words` is the question's list.
Ruling JudgeWord(const AlphabetTeasuresQuestionsInfo& question, const std::string& word,
                 const WordList& words);

}  // namespace nook::words_timed
