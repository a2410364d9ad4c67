#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nook::words_timed {

inline constexpr std::string_view kVowelLetters = "AEIOU";

/// Each character of `word` as a text of its own, as tiles and hint records hold them.
std::vector<std::string> LettersOf(std::string_view word);

/// Whether `word` is not empty and each of its letters occurs in `source`, in either case. A letter
/// may be used more often than the source has it.
bool CheckSameLetter(std::string_view source, std::string_view word);

/// Whether `text` is exactly one of A to Z.
bool IsCapital(std::string_view text);

}  // namespace nook::words_timed
