/*
 * Writes levels of word requests, such as one for a word that begins with ST. Each starts from a
 * candidate word: the shape of a Kind calls methods of Request, which set the rule fields of a
 * question and add the matching clause of its text, so the two must be changed together. Ask keeps
 * a question that is new, shows no screened word and has enough familiar answers. Make slides a
 * window over the list of kinds from level to level, while the dealer and the set of asked texts
 * last for the whole run.
 */
#include <algorithm>

#include "core/words/letters.h"
#include "engine/base/strings.h"
#include "games/words/speed_word/rules.h"
#include "makers/words/plain_levels.h"

namespace nook::makers {
namespace {

using Question = words::SpeedWordQuestion;
using words::SpeedWordDics;

constexpr int kLevels = 30;
constexpr int kQuestionsPerLevel = 5;
constexpr auto kInstruction =
    "Read the request and type one real word that meets all of it, without spaces.\n\n"
    "For a word that begins with ST, you could type STAR.\n\n"
    "The vowels are A, E, I, O and U; Y is not one.";

std::string_view FromFirstVowel(std::string_view word) {
  // Expects lower case: "coal" and "shoal" both give "oal". Without a vowel the search returns
  // npos, and the minimum turns that into an empty ending where substr would throw.
  return word.substr(std::min(word.find_first_of("aeiouy"), word.size()));
}

// A question, built up from the features of a word that is known to answer it.
class Request {
 public:
  Request(std::string word, const WordStock& stock) : word_(std::move(word)), stock_(stock) {
    q_.speedWordDics = SpeedWordDics::GeneralDic;
  }

  Request& From(SpeedWordDics list, std::string_view kind) {
    q_.speedWordDics = list;
    kind_ = kind;
    return *this;
  }
  Request& Length() {
    q_.checkWordLength = true;
    q_.wordLength = Count(word_);
    return Say("has {} letters", q_.wordLength);
  }
  Request& Longer() {
    q_.checkWordLength = q_.longerThanWordLength = true;
    // One less than the word's own length, so that the word itself qualifies: nine letters give
    // "more than 8".
    q_.wordLength = Count(word_) - 1;
    return Say("has more than {} letters", q_.wordLength);
  }
  Request& Start(int count) {
    Place(CheckWordType::FROM_START);
    q_.Startletter = word_.substr(0, count);
    q_.StartletterCount = count;
    return Say("begins with {}", q_.Startletter);
  }
  Request& End(int count) {
    // Start must be called before End. End sees the stored start letters and asks for both places,
    // while a later Start would set the place back to FROM_START and drop the ending.
    Place(q_.Startletter.empty() ? CheckWordType::FROM_END : CheckWordType::FROM_STARTANDEND);
    q_.Endletter = GameLogics::GetLastLetter(word_, count);
    q_.EndletterCount = count;
    return Say("ends with {}", q_.Endletter);
  }
  Request& FirstAndThird() {
    // Start supplies the letter and its clause but also sets FROM_START, so Place has to come
    // after it.
    Start(1).Place(CheckWordType::FIRSTANDTHIRDLETTERS);
    q_.Thirdletter = word_.substr(2, 1);
    return Say("has {} as its third letter", q_.Thirdletter);
  }
  Request& Middle() {
    Place(CheckWordType::FROM_MIDLLE);
    // Index 2 of five letters, 3 of seven. An even length has no true middle, so the kinds that
    // use this have an odd word_length.
    q_.Middleletter = word_.substr(word_.size() / 2, 1);
    q_.MiddleletterCount = 1;
    return Say("has {} in the very middle", q_.Middleletter);
  }
  Request& DoubleEnd() {
    Place(CheckWordType::MATCHLASTLETTERS);
    q_.EndletterCount = 2;
    return Say("ends in a double letter");
  }
  Request& Run(int count) {
    q_.specificLetterCheck = q_.notisBegining = true;
    // Begins at the second letter, so the given word itself has the run after its first: PLANET
    // with a count of 3 gives LAN.
    q_.includeSpecificLetters = word_.substr(1, count);
    return Say("has {} somewhere after its first letter", q_.includeSpecificLetters);
  }
  Request& Letters() {
    q_.specificLetterCheck = q_.checkEachletterOneByOne = true;
    // Needs a word of five letters or more. The set sorts the letters and drops repeats, so the
    // text does not show their order in the word: HOUSE gives E, H, U and LEVEL gives L, V.
    const std::set letters = {word_[0], word_[2], word_[4]};
    q_.includeSpecificLetters.assign(letters.begin(), letters.end());
    return Say("holds the letters {}, in any order",
               Join(LettersOf(q_.includeSpecificLetters), ", "));
  }
  Request& Repeats(int times) {
    // Takes the letter that the word has most of, the earliest on a tie: BANANA gives A. `times`
    // goes into the question as given, whatever the word's own count, so it is the number of
    // answers found in Ask that decides whether the question stays.
    const auto letter =
        std::ranges::max(word_, {}, [&](char c) { return std::ranges::count(word_, c); });
    q_.canCheckExistanceCount = true;
    q_.existanceWord = std::string(1, letter);
    q_.existanceCount = times;
    return Say("has the letter {} exactly {}", letter,
               times == 2 ? "twice" : fmt::format("{} times", times));
  }
  Request& Vowels(int count) {
    q_.checkVowel = true;
    q_.cannotContainVowels = count == 0;
    q_.containVowels = count > 0;
    q_.vowelsCount = count;
    if (count == 0) return Say("has no A, E, I, O or U");
    return Say("has exactly {} vowel{}", count, count == 1 ? "" : "s");
  }
  Request& Anagram() {
    for (const std::string& word : stock_.Anagrams(word_)) List(word);
    return Say("is an anagram of {}", word_);
  }
  Request& Rhyme() {
    const std::string rhyme = stock_.Rhyme(word_);
    std::set<std::string_view> spellings;
    // This pass lists the one-syllable words with the same sound and collects their spellings from
    // the first vowel on. The second pass compares against that set, so it cannot be merged into
    // this one.
    for (const std::string_view word : stock_.general()) {
      if (stock_.Syllables(word) != 1 || stock_.Rhyme(word) != rhyme) continue;
      List(word);
      spellings.insert(FromFirstVowel(word));
    }
    // A word with no known sound counts when it is spelt like a rhyme, as "shoal" is like "coal".
    for (const std::string_view word : stock_.general()) {
      if (stock_.Syllables(word) == 0 && spellings.contains(FromFirstVowel(word))) List(word);
    }
    if (stock_.Syllables(word_) != 1) q_.anagramWord.clear();
    return From(SpeedWordDics::OneSyllableWords, "one-syllable word").Say("rhymes with {}", word_);
  }

  Question Done() {
    // Needs at least one clause. The last is joined with "and" and those before it with commas, as
    // in "A word that has 6 letters, begins with S and has exactly 1 vowel".
    const std::string others = Join(Texts(clauses_.begin(), clauses_.end() - 1), ", ");
    q_.question = fmt::format("A {} that {}{}{}", kind_, others, others.empty() ? "" : " and ",
                              clauses_.back());
    return q_;
  }

 private:
  void Place(CheckWordType type) {
    q_.CheckLetterOnSpecificLocation = true;
    q_.checkWordType = type;
  }
  void List(std::string_view word) {
    // Rhymes use this list as well as anagrams. The flag is set even for the given word, which is
    // then left out of the list because it is no answer to its own question.
    q_.isAnagram = true;
    if (ToUpper(word) != word_) q_.anagramWord.push_back(ToUpper(word));
  }
  template <class... Args>
  Request& Say(fmt::format_string<Args...> clause, Args&&... args) {
    clauses_.push_back(fmt::format(clause, std::forward<Args>(args)...));
    return *this;
  }

  std::string word_;
  const WordStock& stock_;
  Question q_;
  std::string_view kind_ = "word";
  Texts clauses_;
};

struct Kind {
  // The length of the word that the question is built from. Answers may be longer or shorter
  // unless the shape limits them, as Length does. It must cover the letters that the shape reads:
  // Letters needs five.
  int word_length;
  // How many familiar words must answer the question.
  int fewest_answers;
  void (*shape)(Request&);
};

// From the easiest to the hardest. A level draws on a window that slides down the list.
constexpr Kind kKinds[] = {
    {5, 30, [](Request& r) { r.Start(2); }},
    {4, 20, [](Request& r) { r.End(2); }},
    {4, 15, [](Request& r) { r.Length().Start(1); }},
    {4, 8, [](Request& r) { r.Rhyme(); }},
    {5, 15, [](Request& r) { r.Start(1).End(1); }},
    {5, 15,
     [](Request& r) { r.From(SpeedWordDics::TwoSyllableWords, "two-syllable word").Start(1); }},
    {5, 12, [](Request& r) { r.Length().End(1); }},
    {5, 12, [](Request& r) { r.Letters(); }},
    {5, 8, [](Request& r) { r.Length().DoubleEnd(); }},
    {6, 12, [](Request& r) { r.FirstAndThird(); }},
    {4, 1, [](Request& r) { r.Anagram(); }},
    {6, 10, [](Request& r) { r.Run(3); }},
    {5, 10, [](Request& r) { r.Length().Middle(); }},
    {7, 10, [](Request& r) { r.Start(1).Vowels(3); }},
    {6, 8, [](Request& r) { r.Length().Repeats(2); }},
    {7, 8,
     [](Request& r) {
       r.From(SpeedWordDics::CompoundWords, "compound word, like SUNSET,").Start(1);
     }},
    {8, 8,
     [](Request& r) { r.From(SpeedWordDics::ThreeSyllableWords, "three-syllable word").Start(2); }},
    {3, 3, [](Request& r) { r.End(1).Vowels(0); }},
    {9, 6, [](Request& r) { r.Longer().End(3); }},
    {5, 1, [](Request& r) { r.Anagram(); }},
    {6, 5, [](Request& r) { r.Length().Start(1).Vowels(1); }},
    {9, 4, [](Request& r) { r.Start(1).Repeats(3); }},
    {7, 6, [](Request& r) { r.Length().Middle(); }},
    {11, 4,
     [](Request& r) { r.From(SpeedWordDics::FiveSyllableWords, "five-syllable word").Start(1); }},
    {6, 1, [](Request& r) { r.Anagram(); }}};
constexpr int kWindow = 8;

// Nothing once a kind has no new question left.
std::optional<Question> Ask(const Kind& kind, WordDealer& dealer, std::set<std::string>& asked) {
  for (const std::string& word : dealer.Candidates(kind.word_length, kFamiliar)) {
    Request request(word, dealer.stock());
    kind.shape(request);
    Question question = request.Done();
    // Texts that fail the checks below stay in the set too, so the same question is not weighed
    // again for another word or on a later level.
    if (!asked.insert(question.question).second) continue;
    const auto answers = [&](auto& typed) {
      return words::Answers(typed, question, dealer.stock().lexicon());
    };
    const auto is_screened = [&](auto& text) { return dealer.stock().IsScreened(text); };
    // The underscore stands for what comes before the run in an answer: LAN is checked as _LAN.
    const bool is_rude_run = question.notisBegining &&
                             dealer.stock().SuggestsScreened('_' + question.includeSpecificLetters);
    // The count goes through the familiar words, so it runs last, once the question's own text has
    // passed.
    if (!is_rude_run && std::ranges::none_of(SplitWords(question.question), is_screened) &&
        dealer.CountCommon(kFamiliar, answers) >= kind.fewest_answers) {
      // Or a later level would ask for this one's given word.
      for (const std::string& answer : question.anagramWord) dealer.MarkDealt(answer);
      return question;
    }
  }
  return std::nullopt;
}

void Make(Workshop& shop) {
  WordDealer dealer(shop);
  std::set<std::string> asked;
  std::vector<words::SpeedWordData> levels;
  for (int index = 0; index < kLevels; ++index) {
    // The window has 18 places over 30 levels: level 0 draws on kinds 0 to 7 and level 29 on kinds
    // 17 to 24, the end of the list. Adding a kind to the list shifts these windows.
    const Kind* first = kKinds + Rising(index, kLevels, 0, Count(kKinds) - kWindow);
    std::vector<Question> questions;
    // A kind in the window is asked at most once a level. With eight kinds for five questions,
    // three may come back empty before the level fails.
    for (const Kind& kind : shop.random().Shuffled(std::vector(first, first + kWindow))) {
      if (Count(questions) == kQuestionsPerLevel) break;
      if (const auto question = Ask(kind, dealer, asked)) questions.push_back(*question);
    }
    Require(Count(questions) == kQuestionsPerLevel, "level {} is short of questions", index);
    levels.push_back({{kInstruction, "Type any word that fits."}, questions});
  }
  WriteLevels(shop, levels);
}

const Maker kMaker("speed_word", Make);

}  // namespace
}  // namespace nook::makers
