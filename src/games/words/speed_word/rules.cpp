/*
 * Judges one typed word against one question. Answers runs a chain of tests, each switched on by
 * its own flag in the question, and ends with a dictionary lookup that no flag turns off. The
 * small helpers hold one test each and pass the question's fields on to GameLogics. DictionaryOf
 * turns the question's list number into one of the six lists. No state is kept between calls.
 */
#include "games/words/speed_word/rules.h"

#include <array>

namespace nook::words {
namespace {

using Question = SpeedWordQuestion;

// In the order of SpeedWordDics, from GeneralDic on.
constexpr std::array kDictionaries = {dictionary::kGeneral,       dictionary::kOneSyllable,
                                      dictionary::kTwoSyllables,  dictionary::kThreeSyllables,
                                      dictionary::kFiveSyllables, dictionary::kCompounds};

bool HasLetters(const std::string& word, const Question& q) {
  return GameLogics::CheckCurrentwordExistinWord(q.includeSpecificLetters, word,
                                                 q.checkEachletterOneByOne, q.notisBegining);
}

bool HasLength(const std::string& word, const Question& q) {
  return q.longerThanWordLength ? GameLogics::CheckWordLengthisGreater(word, q.wordLength)
                                : GameLogics::CheckWordLength(word, q.wordLength);
}

bool HasLettersInPlace(const std::string& word, const Question& q) {
  constexpr int kUpToThird = 3;
  const bool starts = GameLogics::MatchFromStartLetter(word, q.Startletter, q.StartletterCount);
  const bool ends = GameLogics::MatchFromLastLetter(word, q.Endletter, q.EndletterCount);
  switch (q.checkWordType) {
    case CheckWordType::FROM_START:
      return starts;
    case CheckWordType::FROM_MIDLLE:
      return GameLogics::MatchFromMiddleLetter(word, q.Middleletter, q.MiddleletterCount);
    case CheckWordType::FROM_END:
      return ends;
    case CheckWordType::FROM_STARTANDEND:
      return starts && ends;
    // The letters themselves are free here: the first two characters of the fetched ending must be
    // the same, and any after them are not compared. The size test comes first because last[1]
    // does not exist in a shorter result.
    case CheckWordType::MATCHLASTLETTERS: {
      const std::string last = GameLogics::GetLastLetter(word, q.EndletterCount);
      return last.size() >= 2 && last[0] == last[1];
    }
    case CheckWordType::FIRSTANDTHIRDLETTERS:
      return starts && GameLogics::MatchFromThirdLetter(word, q.Thirdletter, kUpToThird);
    default:
      return false;
  }
}

bool HasLetterCount(const std::string& word, const Question& q) {
  return GameLogics::CheckCurrentLetterExistanceCount(word, q.existanceWord, q.existanceCount);
}

// cannotContainVowels is looked at first, so containVowels and vowelsCount matter only while it is
// off. With both flags off the word fails.
bool HasVowels(const std::string& word, const Question& q) {
  if (q.cannotContainVowels) return !GameLogics::CheckVowel(word);
  return q.containVowels && GameLogics::CheckVowel(word, q.vowelsCount);
}

}  // namespace

const WordList& DictionaryOf(const SpeedWordQuestion& question, Lexicon& lexicon) {
  // The numbering of the lists starts at 1 and the array at 0: a value of 3 gives index 2, the
  // two-syllable list.
  const int index = static_cast<int>(question.speedWordDics) - 1;
  return lexicon.List(ItemAt(kDictionaries, index, "word list"));
}

// A test whose flag is off passes. The chain stops at the first failure, so the lexicon is asked
// only about words that passed all the rest.
bool Answers(const std::string& word, const SpeedWordQuestion& question, Lexicon& lexicon) {
  return (!question.specificLetterCheck || HasLetters(word, question)) &&
         (!question.checkWordLength || HasLength(word, question)) &&
         (!question.CheckLetterOnSpecificLocation || HasLettersInPlace(word, question)) &&
         (!question.isAnagram || Has(question.anagramWord, word)) &&
         (!question.canCheckExistanceCount || HasLetterCount(word, question)) &&
         (!question.checkVowel || HasVowels(word, question)) &&
         DictionaryOf(question, lexicon).Contains(word);
}

}  // namespace nook::words
