/*
 * Tests texts for the letters they are made of.
 */
#include "games/words_timed/common/letters.h"

#include "engine/base/strings.h"

namespace nook::words_timed {

bool CheckSameLetter(std::string_view source, std::string_view word) {
  // Looks for a character outside the set: "EE" passes for "AEIOU", "SEA" fails at S.
  return !word.empty() && ToUpper(word).find_first_not_of(ToUpper(source)) == std::string::npos;
}

bool IsCapital(std::string_view text) { return text.size() == 1 && IsCapitalWord(text); }

}  // namespace nook::words_timed
