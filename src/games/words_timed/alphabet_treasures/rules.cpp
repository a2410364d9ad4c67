/*
 * Judges an answer in capitals and returns a Ruling without keeping any state. JudgeSentence
 * stands alone and looks at the first letter of each word. JudgeWord sends one word through the
 * question's rules in a fixed order, stops at the first that does not accept, and asks the word
 * list last. A rule accepts at once when its switch in the question is off, so each can be run on
 * any question. The letter and consonant rules share StandsAt to test a text at a place.
 */
#include "games/words_timed/alphabet_treasures/rules.h"

#include "core/helpers/string_extensions.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "games/words_timed/common/letters.h"

namespace nook::words_timed {
namespace {

using Question = AlphabetTeasuresQuestionsInfo;

constexpr char kSentenceInitial = 'T';

Ruling RulingOf(bool holds) { return holds ? Ruling::kAccepted : Ruling::kWrong; }

/// The word's tail is read backwards, so "TA" asks for a word that ends in AT.
Ruling CheckWordsFromEnd(const std::string& word, const std::string& text) {
  // A word too short to hold the ending is left open rather than wrong: "A" against "TA" is
  // undecided, while "TAP" is wrong.
  if (word.size() < text.size()) return Ruling::kUndecided;
  return RulingOf(word.ends_with(StringExtension::Reverse(text)));
}

Ruling StandsAt(CheckWordType place, const std::string& text, const std::string& word) {
  // An empty text would match the start and end of any word, so it is refused before the places
  // are tried.
  if (text.empty()) return Ruling::kWrong;
  switch (place) {
    case CheckWordType::FROM_START:
      return RulingOf(word.starts_with(text));
    case CheckWordType::FROM_MIDLLE:
      return RulingOf(GameLogics::CheckWordsFromMiddle({word}, text));
    case CheckWordType::FROM_END:
      return CheckWordsFromEnd(word, text);
    default:
      return Ruling::kWrong;
  }
}

Ruling LengthRule(const Question& question, const std::string& word) {
  if (question.wordLength == WordLengthType::None) return Ruling::kAccepted;
  // This flag has an effect only when a length rule is set, because None has returned by now.
  if (question.fourorFiveLetters) return RulingOf(Count(word) == 4 || Count(word) == 5);
  return RulingOf(GameLogics::CheckWordLength(Texts{word}, question.wordLength));
}

Ruling ContainedTextRule(const Question& question, const std::string& word) {
  return RulingOf(Contains(word, question.containWord));
}

Ruling LetterPlaceRule(const Question& question, const std::string& word) {
  if (!question.specificLetterCheck) return Ruling::kAccepted;
  const Ruling place = StandsAt(question.specificLetterPosition, question.Word, word);
  if (place != Ruling::kAccepted) return place;
  // Reading the last letter needs a word that is not empty, which JudgeWord ensures before it runs
  // the rules.
  return RulingOf(std::string(1, word.back()) != question.isNotLastWord);
}

Ruling VowelRule(const Question& question, const std::string& word) {
  if (!question.ContainVowels) return Ruling::kAccepted;
  const auto all_vowels = [](std::string_view part) {
    return RulingOf(CheckSameLetter(kVowelLetters, part));
  };
  switch (question.vowelPosition) {
    case CheckWordType::FROM_START:
      return all_vowels(word.substr(0, 1));
    case CheckWordType::FROM_MIDLLE:
      // A one-letter word has no middle, and size() - 2 would wrap round for it. "QUEEN" passes on
      // "UEE"; a two-letter word has an empty middle, which CheckSameLetter turns down.
      return word.size() < 2 ? Ruling::kUndecided : all_vowels(word.substr(1, word.size() - 2));
    case CheckWordType::FROM_END:
      return all_vowels(word.substr(word.size() - 1));
    default:
      return Ruling::kWrong;
  }
}

Ruling ConsonantRule(const Question& question, const std::string& word) {
  if (!question.ContainConsonents) return Ruling::kAccepted;
  // Without a text the position is not read, and the last letter alone decides.
  if (question.LastWord.empty()) {
    return RulingOf(GameLogics::CheckConsonent(word.substr(word.size() - 1)));
  }
  return StandsAt(question.ConsonentPosition, question.LastWord, word);
}

}  // namespace

Ruling JudgeSentence(std::string_view sentence) {
  for (const std::string& word : Split(ReplaceAll(sentence, "\t", " "), ' ')) {
    // Must come before front(), which needs a letter. The first piece that fails decides the whole
    // sentence.
    if (word.empty()) return Ruling::kUndecided;
    if (word.front() != kSentenceInitial) return Ruling::kWrong;
  }
  return Ruling::kAccepted;
}

Ruling JudgeWord(const Question& question, const std::string& word, const WordList& words) {
  if (word.empty()) return Ruling::kUndecided;
  // The order shows in the result: a word of the wrong length is wrong even if a later rule would
  // leave it undecided.
  for (const auto rule :
       {LengthRule, ContainedTextRule, LetterPlaceRule, VowelRule, ConsonantRule}) {
    const Ruling ruling = rule(question, word);
    if (ruling != Ruling::kAccepted) return ruling;
  }
  return RulingOf(words.Contains(word));
}

}  // namespace nook::words_timed
