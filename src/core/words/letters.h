#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nook {

/// Not empty, and nothing but A to Z.
bool IsCapitalWord(std::string_view text);
/// Each character as a text of its own, as tiles and boxes hold them.
std::vector<std::string> LettersOf(std::string_view word);
/// The characters in alphabetical order; equal for anagrams.
std::string SortedLetters(std::string_view word);
/// Whether `word` can be laid with `letters`, using each once at most.
bool CanSpell(std::string_view word, std::string_view letters);
/// Whether `word` is `pattern` with a letter in place of each '_'.
bool FitsGaps(std::string_view word, std::string_view pattern);

}  // namespace nook
