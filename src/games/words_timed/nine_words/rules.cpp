/*
 * Tests one word against the rules that the level switches on and stops at the first that fails.
 */
#include "games/words_timed/nine_words/rules.h"

#include "core/words/game_logics.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace nook::words_timed {

bool FitsField(const NineWordsData& level, int field, const std::string& word) {
  const std::string& prompt = level.wordsData[field];
  Texts words{word};
  if (word.empty()) return false;
  // Characters are counted, not bytes. A prompt of 5 fits HOUSE, and a prompt that is no number
  // equals no count.
  if (level.checkEveryWordLength && ParseInt(prompt) != Count(DecodeUtf8(word))) return false;
  if (level.checkFirstLetterofWord && ToUpper(word.substr(0, 1)) != ToUpper(prompt)) return false;
  if (level.CanContainVowels && !GameLogics::CheckOnlyGivenVowel(words, level.vowelWord)) {
    return false;
  }
  return !level.isFirstLetterVowel || GameLogics::CheckFirstLetterisVowel(words);
}

}  // namespace nook::words_timed
