/*
 * Decides whether a typed word may extend the chain, and keeps the chain. Accepts tests and
 * changes nothing, while Add stores without a test, so a caller must ask Accepts first. Each added
 * word becomes the one that the next is linked to. Both trim the text and put it in lower case, so
 * repeats are found however they were typed.
 */
#include "games/words/word_creation/rules.h"

#include "core/words/game_logics.h"
#include "engine/base/strings.h"

namespace nook::words {

// The start word is only the first to link from. It does not enter `added_`, which is why
// is_complete counts one more.
WordChain::WordChain(const WordCreationData& level, Lexicon& lexicon)
    : level_(level),
      general_(lexicon.General()),
      proper_nouns_(lexicon.List(dictionary::kProperNouns)),
      previous_(ToLower(level.QuestionWord)) {}

bool WordChain::Accepts(std::string_view typed) const {
  const std::string word = ToLower(Trim(typed));
  if (Has(added_, word) || !IsLinked(word)) return false;
  // With a fixed size of 5, "apple" passes this line and "pear" does not.
  if (level_.isFixedLengthWord && Count(word) != level_.fixedLegthWordSize) return false;
  if (level_.canContainWords &&
      !GameLogics::CheckVowelExceptOneVowel(word, level_.currentVowelWord)) {
    return false;
  }
  return SearchWord(word);
}

bool WordChain::SearchWord(const std::string& word) const {
  return general_.Contains(word) && !proper_nouns_.Contains(word);
}

void WordChain::Add(std::string_view typed) {
  // Only the latest word matters for the link, but `added_` keeps the earlier ones for the repeat
  // test.
  previous_ = ToLower(Trim(typed));
  added_.push_back(previous_);
}

bool WordChain::IsLinked(const std::string& word) const {
  using enum WordCreationLogics;
  // Two helpers serve two rules each and differ just in the number passed: 2 or 1 for the rules on
  // last letters, 2 or 3 for those on shared letters.
  switch (level_.wordCreationLogics) {
    case LastTwoLetterTOFirstTwoLetter:
      return GameLogics::MatchFristWithLastLetter(previous_, word, 2);
    case SecAndThirletterTOFirstTwoLetter:
      return GameLogics::MatchSecondThirdLetter(previous_, word, 2);
    case LastLetterTOFirstLetter:
      return GameLogics::MatchFristWithLastLetter(previous_, word, 1);
    case MiddleLetterTOFirstLetter:
      return GameLogics::MatchMiddleWordsFromFirstWord(previous_, word, 1);
    case TwoLetterTOTwoLetter:
      return GameLogics::MatchSomeLetterswithCurrentWord(previous_, word, 2);
    case FirstLetterTOLastLetter:
      return GameLogics::MatchFirstLetterWithLastLetter(previous_, word, 1);
    case StartwithSbutnothavePreWordlastletter:
      return GameLogics::MatchFirstLettertoFirstLetter(previous_, word);
    case FirstLetterTOMiddleLetter:
      return GameLogics::MatchFirstLetterToMiddleLetter(previous_, word, 1);
    case ThreeLettersFromPreWordNotHavingOtherLetters:
      return GameLogics::MatchSomeLetterswithCurrentWord(previous_, word, 3);
  }
  // Reached only by a value outside the enum, which links no word. The level reader refuses such a
  // value.
  return false;
}

}  // namespace nook::words
