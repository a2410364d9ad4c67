/*
 * Loads and saves the words to be rhymed, and refuses a level with a word that has no sound code.
 */
#include "games/words/word_rhyme/level.h"

#include "core/words/metaphone.h"

namespace nook::words {
namespace {

constexpr int kLongestWord = 12;

}  // namespace

WordRymeData WordRymeData::FromJson(const Json& json) {
  WordRymeData level{LevelTexts::FromJson(json),
                     ReadWords(json, "words", kUnlimited, kLongestWord)};
  for (const std::string& word : level.words) {
    // Tested on loading, because in play such a word would keep the player waiting for the clock
    // with no rhyme to find.
    Require(!Metaphone::Encode(word).empty(), "nothing can rhyme with {}", word);
  }
  return level;
}

Json WordRymeData::ToJson() const { return WriteLevel(*this, {{"words", words}}); }

}  // namespace nook::words
