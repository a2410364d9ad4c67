#pragma once

#include <string>

#include "dictionaries/sources.h"

namespace nook::dictionaries {

/// Whether the word is two ordinary words joined, in spelling and in sound: "sunflower" is one,
/// "carpet" and "kindness" are not.
bool IsCompound(const std::string& word, const GradedWords& words,
                const Pronunciations& pronunciations);

}  // namespace nook::dictionaries
