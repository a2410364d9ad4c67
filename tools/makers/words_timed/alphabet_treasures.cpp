// Questions put together from rules, each of which adds its own words to the question's text. The
// game's judge finds the hints.

#include <algorithm>

#include "core/helpers/string_extensions.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "games/words_timed/alphabet_treasures/rules.h"
#include "games/words_timed/common/letters.h"
#include "makers/word_stock.h"
#include "makers/words_timed/known_names.h"
#include "makers/words_timed/level_book.h"

namespace nook::makers {
namespace {

using enum DictionaryType;
using Question = AlphabetTeasuresQuestionsInfo;

constexpr int kQuestionsInLevel = 3;
constexpr int kLevelsOfThreeWords = 10;
/// A question is fair when there are this many answers for each one that it asks for.
constexpr int kChoicePerAnswer = 2;
/// The most used words, such as "does", are plurals only by accident.
constexpr int kLittleWords = 400;

const LevelTexts kTexts{
    "Type words that fit the question, one at a time: for \"Creatures that begin with B\", BEAR "
    "and "
    "BEE would do.\n\nA word is judged when you press Enter or leave its box. One that breaks a "
    "rule, "
    "is not in our list or comes twice loses the level.",
    "Type a word that fits, then press Enter."};

/// Builds a question and its text together, so that the text states every rule.
class Ask {
 public:
  Ask(DictionaryType kind, std::string_view things) : things_(things) {
    question_.dictionary = kind;
  }

  static Ask Sentence() {
    Ask ask(None, "A sentence in which every word begins with T");
    ask.question_.questionType = AlphabetTeasure::SENTENCE;
    return ask;
  }

  Ask& Length(int letters) {
    question_.wordLength = static_cast<WordLengthType>(letters);
    things_ += fmt::format(" of {} letters", letters);
    return *this;
  }
  Ask& FourOrFive() {
    question_.wordLength = WordLengthType::Five;
    question_.fourorFiveLetters = true;
    things_ += " of 4 or 5 letters";
    return *this;
  }
  Ask& Holding(const std::string& text) {
    question_.containWord = text;
    return Say("contain " + text);
  }
  Ask& Starting(const std::string& text) {
    return Placed(text, CheckWordType::FROM_START).Say("begin with " + text);
  }
  Ask& Inside(const std::string& letter) {
    return Placed(letter, CheckWordType::FROM_MIDLLE)
        .Say(fmt::format("have {} between their first and last letters", letter));
  }
  Ask& Ending(const std::string& text) {
    return Placed(Reverse(text), CheckWordType::FROM_END).Say("end with " + text);
  }
  Ask& NotEnding(const std::string& letter) {
    question_.isNotLastWord = letter;
    return Say("do not end with " + letter);
  }
  Ask& VowelFirst() { return Vowels(CheckWordType::FROM_START).Say("begin with a vowel (not Y)"); }
  Ask& VowelLast() { return Vowels(CheckWordType::FROM_END).Say("end with a vowel (not Y)"); }
  Ask& VowelsInside() {
    return Vowels(CheckWordType::FROM_MIDLLE)
        .Say("have only vowels between their first and last letters");
  }
  Ask& ConsonantLast(const std::string& letter = "") {
    question_.ContainConsonents = true;
    question_.LastWord = letter;
    if (!letter.empty()) question_.ConsonentPosition = CheckWordType::FROM_END;
    return Say("end with " + (letter.empty() ? "a consonant" : letter));
  }

  Question For(int answers) const {
    Question question = question_;
    question.TotalWord = question.questionType == AlphabetTeasure::SENTENCE ? 1 : answers;
    question.questions = things_ + (rules_.empty() ? "" : " that " + Join(rules_, " and "));
    return question;
  }

 private:
  Ask& Say(std::string rule) {
    rules_.push_back(std::move(rule));
    return *this;
  }
  Ask& Placed(const std::string& text, CheckWordType place) {
    question_.specificLetterCheck = true;
    question_.Word = text;
    question_.specificLetterPosition = place;
    return *this;
  }
  Ask& Vowels(CheckWordType place) {
    question_.ContainVowels = true;
    question_.vowelPosition = place;
    return *this;
  }

  Question question_;
  std::string things_;
  Texts rules_;
};

Ask Words() { return {GeneralDic, "Words"}; }
Ask Boys() { return {BoysNames, "Boys' names"}; }
Ask Girls() { return {GirlsNames, "Girls' names"}; }
Ask Places() { return {PlacesNames, "Countries or big cities"}; }
Ask Creatures() { return {CreatureDic, "Creatures"}; }
Ask Produce() { return {FruitsAndVegetableDic, "Fruits or vegetables"}; }
Ask Plurals() { return {PluralDic, "Plural nouns"}; }
Ask AnyNouns() { return {Nouns, "Nouns"}; }
Ask LongNouns() { return {ThreeSyllableNoun, "Three-syllable nouns"}; }
Ask Adjectives() { return {ThreeSyllableAdjective, "Three-syllable adjectives"}; }
Ask Verbs() { return {ThreeSyllableVerb, "Three-syllable verbs"}; }
Ask Adverbs() { return {ThreeSyllableAdverb, "Three-syllable adverbs"}; }

/// A line is a level.
std::vector<Ask> AllQuestions() {
  // clang-format off
  return {
      Words().Starting("B"), Creatures().Starting("C"), Girls().Starting("A"),
      Words().Length(3), Boys().Starting("J"), Produce().Starting("P"),
      Words().Ending("T"), Places().Starting("S"), Creatures().Length(3),
      Words().Holding("OO"), Girls().Ending("Y"), Produce().Starting("C"),
      Words().Length(4).Starting("M"), Creatures().Starting("S"), Ask::Sentence(),
      Plurals().Starting("D"), Boys().Length(4), Places().Ending("A"),
      Words().FourOrFive().Starting("TR"), Produce().VowelLast(), Girls().Length(5),
      Words().Length(5).VowelFirst(), Creatures().VowelLast(), Boys().Ending("N"),
      Words().Length(4).VowelsInside(), Places().VowelFirst(), AnyNouns().Ending("TION"),
      Words().Starting("S").NotEnding("S"), Produce().Holding("RR"), Plurals().Length(4),
      Words().Length(5).Ending("CH"), Creatures().FourOrFive().ConsonantLast(), Boys().VowelFirst(),
      Words().Inside("X"), Places().Length(5), Adjectives().Ending("FUL"),
      Words().Starting("P").ConsonantLast("T"), Girls().Holding("EL"), Adverbs().Ending("LY"),
      Words().Length(6).Holding("EE"), Creatures().Length(6), Ask::Sentence(),
      Plurals().Ending("IES"), Places().Ending("LAND"), Verbs().Ending("ATE"),
      Words().Length(7).Starting("C"), Produce().Length(6), LongNouns().Ending("MENT"),
      Words().Length(5).Inside("V"), Boys().Starting("R").ConsonantLast(), Adjectives().Ending("OUS"),
      Words().Length(6).VowelFirst().ConsonantLast(), Places().Starting("M").VowelLast(), Verbs().Ending("FY"),
      Words().Length(8).Ending("NESS"), Creatures().Inside("O").NotEnding("E"), Adverbs().Starting("S"),
      Words().Length(9).Starting("IN"), Girls().VowelFirst().ConsonantLast(), LongNouns().Ending("TY"),
  };
  // clang-format on
}

/// The answers to a question, the best known first.
Texts Answers(const Question& question, WordStock& stock, const KnownNames& known) {
  const WordList& list = stock.lexicon().List(DictionaryPath(question.dictionary));
  Texts answers;
  for (const std::string_view word : list) {
    const bool from_dictionary = DictionaryPath(question.dictionary).starts_with("dictionaries");
    if (from_dictionary && !stock.IsCommon(word)) continue;
    if (question.dictionary == PluralDic && stock.IsCommon(word, kLittleWords)) continue;
    if (JudgeWord(question, ToUpper(word), list) == Ruling::kAccepted) answers.emplace_back(word);
  }
  const bool names = question.dictionary <= PlacesNames;
  std::ranges::stable_sort(answers, {}, [&](const std::string& word) {
    if (names) return std::pair(!known.Knows(question.dictionary, word), 0);
    return std::pair(question.dictionary != PluralDic && !stock.IsPosable(word), stock.Rank(word));
  });
  return answers;
}

void MakeAlphabetTreasures(Workshop& workshop) {
  WordStock stock(workshop.assets());
  const KnownNames known(workshop);
  const std::vector<Texts> sentences =
      workshop.ReadMaterialRecords("words_timed/material/t_sentences.txt", 1);
  const std::vector<Ask> asks = AllQuestions();
  LevelBook<AlphabetTeasuresData> book;
  for (int number = 0; number < Count(asks) / kQuestionsInLevel; ++number) {
    AlphabetTeasuresData level{kTexts, {}};
    std::vector<Texts> hints;
    for (int i = 0; i < kQuestionsInLevel; ++i) {
      const Question question =
          asks[number * kQuestionsInLevel + i].For(number < kLevelsOfThreeWords ? 3 : 4);
      level.QuestionsData.push_back(question);
      if (question.questionType == AlphabetTeasure::SENTENCE) {
        hints.push_back(sentences[number % sentences.size()]);
        continue;
      }
      Texts& answers = hints.emplace_back(Answers(question, stock, known));
      Require(Count(answers) >= kChoicePerAnswer * question.TotalWord, "\"{}\" is too hard",
              question.questions);
      answers.resize(question.TotalWord);
    }
    book.Add(level, HintLevelData::OfOptions(hints));
  }
  book.Write(workshop);
}

const Maker kMaker("alphabet_treasures", MakeAlphabetTreasures);

}  // namespace
}  // namespace nook::makers
