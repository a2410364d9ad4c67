// One vowel, then two, then three, asked of names, places and ordinary words in turn.

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "games/words_timed/common/letters.h"
#include "games/words_timed/vowel_words/rules.h"
#include "makers/word_stock.h"
#include "makers/words_timed/known_names.h"
#include "makers/words_timed/level_book.h"

namespace nook::makers {
namespace {

using enum DictionaryType;

// Answers to each question. `QuestionFor` spells this number out as "Three", so the two must
// change together. The length of `Plan::kinds` is a separate matter: it sets how many questions a
// level has.
constexpr int kFields = 3;

struct Plan {
  std::string_view vowels;
  DictionaryType kinds[3];
};

// One level for each entry, in this order. Where a set of vowels comes back, its kinds differ or
// stand in another order. No entry may have empty vowels, because `Listed` reads the last one.
constexpr Plan kPlans[] = {
    {"A", {GeneralDic, GirlsNames, PlacesNames}},   {"E", {GeneralDic, BoysNames, GirlsNames}},
    {"O", {GeneralDic, BoysNames, PlacesNames}},    {"I", {GeneralDic, GirlsNames, PlacesNames}},
    {"A", {BoysNames, PlacesNames, GirlsNames}},    {"U", {GeneralDic, BoysNames, PlacesNames}},
    {"O", {GirlsNames, PlacesNames, BoysNames}},    {"AE", {GeneralDic, GirlsNames, PlacesNames}},
    {"AI", {GeneralDic, GirlsNames, BoysNames}},    {"EO", {GeneralDic, BoysNames, PlacesNames}},
    {"EI", {GeneralDic, GirlsNames, BoysNames}},    {"AO", {GeneralDic, PlacesNames, BoysNames}},
    {"AI", {PlacesNames, BoysNames, GeneralDic}},   {"AE", {BoysNames, PlacesNames, GeneralDic}},
    {"IO", {GeneralDic, BoysNames, GirlsNames}},    {"AU", {GeneralDic, PlacesNames, BoysNames}},
    {"EI", {PlacesNames, BoysNames, GirlsNames}},   {"AO", {GirlsNames, GeneralDic, PlacesNames}},
    {"AEI", {GeneralDic, GirlsNames, PlacesNames}}, {"AIO", {GeneralDic, PlacesNames, GirlsNames}},
};

const LevelTexts kTexts{
    "Fill every box with a word of the kind asked for. Each must contain all of the level's "
    "vowels, and may have others: with A and E, both TEA and ORANGE would do.\n\n"
    "Then press Check. A word that lacks a vowel or is not in our list loses the level.",
    "Fill every box, then press Check."};

// Whatever is not a boy's name, a girl's name or a place is asked for as an ordinary word, so a
// new kind needs its own line here.
std::string QuestionFor(DictionaryType kind) {
  if (kind == BoysNames) return "Three boys' names";
  if (kind == GirlsNames) return "Three girls' names";
  return kind == PlacesNames ? "Three countries or big cities" : "Three ordinary words";
}

/// "A", "A and E", "A, E and I".
std::string Listed(std::string_view vowels) {
  // The last vowel is set aside for the "and": AEI leaves A and E, which join to "A, E", and " and
  // I" follows.
  std::string last(1, vowels.back());
  if (vowels.size() == 1) return last;
  return Join(LettersOf(vowels.substr(0, vowels.size() - 1)), ", ") + " and " + last;
}

void MakeVowelWords(Workshop& workshop) {
  WordStock stock(workshop.assets());
  const KnownNames known(workshop);
  const Texts everyday = stock.Posable(4, 8, kEveryday);
  LevelBook<VowelWordsData> book;
  for (const Plan& plan : kPlans) {
    // The vowels go in before any answer is sought, because the level itself is handed to
    // `IsVowelWord` below.
    VowelWordsData level{
        kTexts, "Each must contain " + Listed(plan.vowels), std::string(plan.vowels), {}};
    // Made anew for each level and shared by its questions, so no record of words taken passes
    // from one level to the next.
    FreshWords fresh(workshop.random());
    std::vector<Texts> hints;
    for (const DictionaryType kind : plan.kinds) {
      level.Questions.push_back({kind, QuestionFor(kind), kFields});
      // Candidates come from the everyday words or the known names, but each is also tested with
      // the dictionary of its kind.
      const WordList& list = stock.lexicon().List(DictionaryPath(kind));
      // This reference holds only until `hints` grows again, which happens at the next kind.
      Texts& answers = hints.emplace_back();
      while (Count(answers) < kFields) {
        answers.push_back(fresh.Take(kind == GeneralDic ? everyday : known.Of(kind),
                                     [&](auto& word) { return IsVowelWord(level, word, list); }));
      }
    }
    book.Add(level, HintLevelData::OfOptions(hints));
  }
  book.Write(workshop);
}

const Maker kMaker("vowel_words", MakeVowelWords);

}  // namespace
}  // namespace nook::makers
