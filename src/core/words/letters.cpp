/*
 * Compares and takes apart words char by char, keeping no state. Case is left as it is, so "a" and
 * "A" are different letters here.
 */
#include "core/words/letters.h"

#include <algorithm>

namespace nook {

bool IsCapitalWord(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::vector<std::string> LettersOf(std::string_view word) {
  std::vector<std::string> letters;
  for (const char letter : word) letters.emplace_back(1, letter);
  return letters;
}

std::string SortedLetters(std::string_view word) {
  std::string letters(word);
  std::ranges::sort(letters);
  return letters;
}

bool CanSpell(std::string_view word, std::string_view letters) {
  return std::ranges::all_of(word, [&](char letter) {
    // "LETTER" needs two of T, so letters with a single T fail. An empty word passes.
    return std::ranges::count(word, letter) <= std::ranges::count(letters, letter);
  });
}

bool FitsGaps(std::string_view word, std::string_view pattern) {
  // Lengths must agree too: "C_T" takes "CAT" but not "CART".
  return std::ranges::equal(
      word, pattern, [](char letter, char place) { return place == '_' || place == letter; });
}

}  // namespace nook
