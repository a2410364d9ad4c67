/*
 * Hands out words in random order, remembering the taken ones in capitals so that "Nora" and
 * "NORA" count as one, and scrambles letters.
 */
#include "makers/words_timed/level_book.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace nook::makers {

bool FreshWords::IsUsed(const std::string& word) const { return used_.contains(ToUpper(word)); }

void FreshWords::Use(const std::string& word) { used_.insert(ToUpper(word)); }

std::string FreshWords::TryTake(const Texts& words,
                                const std::function<bool(const std::string&)>& suits) {
  for (const std::string& candidate : random_.Shuffled(words)) {
    const std::string word = ToUpper(candidate);
    // `suits` is asked last and the first yes ends the search, so anything it stores for its
    // caller belongs to the word returned.
    if (IsUsed(word) || !suits(word)) continue;
    Use(word);
    return word;
  }
  return "";
}

std::string FreshWords::Take(const Texts& words,
                             const std::function<bool(const std::string&)>& suits) {
  const std::string word = TryTake(words, suits);
  Require(!word.empty(), "none of {} words suits", words.size());
  return word;
}

std::string Scrambled(const std::string& letters, Random& random) {
  // Letters that are all alike have a single order, and the loop below would never end on them.
  if (letters.empty() || letters.find_first_not_of(letters[0]) == std::string::npos) return letters;
  std::string scrambled = letters;
  while (scrambled == letters) random.Shuffle(scrambled);
  return scrambled;
}

}  // namespace nook::makers
