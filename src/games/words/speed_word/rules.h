#pragma once

#include "core/words/lexicon.h"
#include "games/words/speed_word/level.h"

namespace nook::words {

/// The list that answers to `question` must be in.
const WordList& DictionaryOf(const SpeedWordQuestion& question, Lexicon& lexicon);

/// Whether `word`, in capitals and untrimmed, passes every test of the question.
bool Answers(const std::string& word, const SpeedWordQuestion& question, Lexicon& lexicon);

}  // namespace nook::words
