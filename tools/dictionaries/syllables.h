#pragma once

#include <string>

#include "dictionaries/sources.h"

namespace nook::dictionaries {

/// Whether the word can be said in `count` syllables ("every": two or three). A word with no known
/// pronunciation is judged by its spelling, so that a player's rare word is not simply refused.
bool HasSyllables(const std::string& word, int count, const Pronunciations& pronunciations);

}  // namespace nook::dictionaries
