#pragma once

#include <string_view>

#include "core/words/letters.h"

namespace nook::words_timed {

inline constexpr std::string_view kVowelLetters = "AEIOU";

/// Whether `word` is not empty and each of its letters occurs in `source`, in either case. A letter
/// may be used more often than the source has it.
bool CheckSameLetter(std::string_view source, std::string_view word);

/// Whether `text` is exactly one of A to Z.
bool IsCapital(std::string_view text);

}  // namespace nook::words_timed
