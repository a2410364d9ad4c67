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

// AllQuestions is read in groups of this size, so its 60 questions make 20 levels. The division
// would drop an incomplete group at the end.
constexpr int kQuestionsInLevel = 3;
// These first levels ask for three answers to a question, the later ones for four.
constexpr int kLevelsOfThreeWords = 10;
/// A question is fair when most players know this many more answers than it asks for.
constexpr int kSpareAnswers = 2;
/// Hints for ordinary words are drawn from this many of the best known for each one needed.
constexpr int kBestKnownPerHint = 4;

/// The lists accept these, but a player might well dispute their kind or their syllables.
constexpr std::string_view kDoubtfulHints[] = {"does",      "goes",      "says",      "solely",
                                               "subtly",    "basically", "literally", "seventy",
                                               "generally", "scholarly", "specially"};

const LevelTexts kTexts{
    "Type words that fit the question, one at a time: for \"Creatures that begin with B\", "
    "BEAR and BEE would do.\n\n"
    "A word is judged when you press Enter or leave its box. If it breaks a rule, is not in "
    "our list or is a repeat, the level is lost.",
    "Type an answer that fits, then press Enter."};

/// Builds a question and its text together, so that the text states every rule.
class Ask {
 public:
  Ask(DictionaryType kind, std::string_view things) : things_(things) {
    question_.dictionary = kind;
  }

  // This question has no dictionary, and its text already states the rule. For gives it a count of
  // one, and the maker takes its hint from the list of sentences.
  static Ask Sentence() {
    Ask ask(None, "A sentence in which every word begins with T");
    ask.question_.questionType = AlphabetTeasure::SENTENCE;
    return ask;
  }

  // The number is cast straight to the enum, so the enum's value for a length must be that number
  // of letters. The text goes into things_ and not into rules_, which puts it before "that":
  // "Words of 4 letters that begin with M".
  Ask& Length(int letters) {
    question_.wordLength = static_cast<WordLengthType>(letters);
    things_ += fmt::format(" of {} letters", letters);
    return *this;
  }
  // The two fields work as a pair: Five with the flag set stands for 4 or 5 letters. Calling
  // Length as well would overwrite the first and leave two lengths in the text.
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
  // The text is stored backwards to go with FROM_END, so TION is kept as NOIT, while the question
  // still shows TION.
  Ask& Ending(const std::string& text) {
    return Placed(StringExtension::Reverse(text), CheckWordType::FROM_END).Say("end with " + text);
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
  // An empty letter means that any consonant will do, and then no position is set. A given letter
  // goes into LastWord and not through Placed, so it can be joined with Starting: "begin with P
  // and end with T".
  Ask& ConsonantLast(const std::string& letter = "") {
    question_.ContainConsonents = true;
    question_.LastWord = letter;
    if (!letter.empty()) question_.ConsonentPosition = CheckWordType::FROM_END;
    return Say("end with " + (letter.empty() ? "a consonant" : letter));
  }

  // Works on a copy, so the Ask itself stays as it was. Rules are joined in the order of the
  // calls: Words().Length(6).VowelFirst().ConsonantLast() reads "Words of 6 letters that begin
  // with a vowel (not Y) and end with a consonant".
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
  // There is room for one text and one place, so a question can use just one of Starting, Inside
  // and Ending. A second would replace the first here while the text went on stating both.
  Ask& Placed(const std::string& text, CheckWordType place) {
    question_.specificLetterCheck = true;
    question_.Word = text;
    question_.specificLetterPosition = place;
    return *this;
  }
  // As with Placed, a single place is kept, so a question can hold one of the three vowel rules.
  Ask& Vowels(CheckWordType place) {
    question_.ContainVowels = true;
    question_.vowelPosition = place;
    return *this;
  }

  Question question_;
  std::string things_;
  Texts rules_;
};

// The constructor of Ask is not explicit, which is what lets these functions return a pair in
// braces.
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

/// Whether a dictionary word makes a good hint for a question of that kind.
bool IsClearCase(DictionaryType kind, const std::string& word, const WordStock& stock) {
  // Expects the word in lower case, as the doubtful words and the s of the plurals are written
  // that way.
  if (Has(kDoubtfulHints, word)) return false;
  if (kind != PluralDic)
    return stock.IsPosable(word) || (kind == ThreeSyllableAdverb && stock.IsCommon(word));
  // Plurals turn the test round: the word must be common and end in s, but must not be posable
  // itself.
  return word.ends_with('s') && stock.IsCommon(word) && !stock.IsPosable(word);
}

/// The answers to a question that most players know.
Texts KnownAnswers(const Question& question, WordStock& stock, const KnownNames& known) {
  const DictionaryType kind = question.dictionary;
  const WordList& list = stock.lexicon().List(DictionaryPath(kind));
  Texts answers;
  // Kinds that have known names are drawn from those. The others go through the common words,
  // which IsClearCase thins out before the judge sees them in capitals.
  for (const std::string& word : known.Has(kind) ? known.Of(kind) : stock.common()) {
    if (!known.Has(kind) && !IsClearCase(kind, word, stock)) continue;
    if (JudgeWord(question, ToUpper(word), list) == Ruling::kAccepted)
      answers.push_back(ToLower(word));
  }
  const int wanted = kBestKnownPerHint * question.TotalWord;
  // The cut keeps the front of the list, so the common words must come best known first. Three
  // wanted answers leave at most 12 candidates, four leave 16. The check on the count matters
  // because resize would fill up a shorter list with empty texts.
  if (!known.Has(kind) && Count(answers) > wanted) answers.resize(wanted);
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
        // The remainder lets a short list of sentences come round again, but the list must hold at
        // least one. Adding the hint here keeps hints and questions in step.
        hints.push_back(sentences[number % sentences.size()]);
        continue;
      }
      // Shuffling before the cut makes the hints a random choice among the known answers. The
      // reference is to the new last entry, so cutting it below changes the hints themselves.
      Texts& answers =
          hints.emplace_back(workshop.random().Shuffled(KnownAnswers(question, stock, known)));
      // Must come before the cut, which would hide how many answers there were. Three wanted
      // answers need five known ones, four need six.
      Require(Count(answers) >= question.TotalWord + kSpareAnswers, "\"{}\" is too hard",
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
