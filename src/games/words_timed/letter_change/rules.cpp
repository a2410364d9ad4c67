/*
 * Judges a typed word by its length, its place in the word list and its letters, with case and
 * outer spaces ignored.
 */
#include "games/words_timed/letter_change/rules.h"

#include "engine/base/strings.h"
#include "games/words_timed/common/letters.h"

namespace nook::words_timed {

bool IsAnswered(const LetterChangeQuestions& word, std::string_view typed) {
  return DecodeUtf8(Trim(typed)).size() == word.question.size();
}

bool IsLetterChange(const LetterChangeQuestions& word, std::string_view typed,
                    const WordList& words) {
  std::string given = ToUpper(word.question);
  std::string answer = ToUpper(Trim(typed));
  if (!IsAnswered(word, answer) || answer == given || !words.Contains(answer)) return false;
  // COLD with changeIndex 2 and CORD both lose a letter here and are compared as COD and COD.
  return CheckSameLetter(given.erase(word.changeIndex, 1), answer.erase(word.changeIndex, 1));
}

}  // namespace nook::words_timed
