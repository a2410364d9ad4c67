/*
 * Judges one answer by two tests, the level's vowels first, so an answer that lacks one is refused
 * without a look into the word list.
 */
#include "games/words_timed/vowel_words/rules.h"

#include "games/words_timed/common/letters.h"

namespace nook::words_timed {

bool IsVowelWord(const VowelWordsData& level, std::string_view answer, const WordList& words) {
  return CheckSameLetter(answer, level.vowelSearch) && words.Contains(answer);
}

}  // namespace nook::words_timed
