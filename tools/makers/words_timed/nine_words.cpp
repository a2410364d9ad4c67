// Nine prompts and the rules that go with them. Every field must have several well-known answers.

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "games/words_timed/common/letters.h"
#include "games/words_timed/nine_words/rules.h"
#include "makers/word_stock.h"
#include "makers/words_timed/level_book.h"

namespace nook::makers {
namespace {

constexpr int kFewestAnswers = 3;

/// Prompts that are digits are lengths; letters are initials.
struct Plan {
  std::string_view prompts;
  std::string_view only_vowel = "";
  bool vowel_first = false;
};

constexpr Plan kPlans[] = {
    {"ABCDEFGHI"},           {"333444555"},           {"LMNOPRSTW"},
    {"345678654"},           {"333444555", "", true}, {"BCFHLMPST", "A"},
    {"JKQUVWYZN"},           {"333444555", "E"},      {"BCDFGLMRS", "O"},
    {"456789876", "", true}, {"DFGHKLMPT", "I"},      {"334455566", "A"},
    {"BCDFHJMST", "U"},      {"445566778", "E"},      {"334445556", "E", true},
};

NineWordsData LevelOf(const Plan& plan) {
  const bool lengths = ParseInt(plan.prompts.substr(0, 1)).has_value();
  NineWordsData level{{"", "Fill every box, then press Check."}};
  level.wordsData = LettersOf(plan.prompts);
  level.checkEveryWordLength = lengths;
  level.checkFirstLetterofWord = !lengths;
  level.isFirstLetterVowel = plan.vowel_first;
  level.CanContainVowels = !plan.only_vowel.empty();
  level.vowelWord = plan.only_vowel;

  level.instructionMessage = lengths ? "Type nine words of the lengths shown."
                                     : "Type nine words with the initials shown.";
  if (level.CanContainVowels) {
    level.instructionMessage +=
        fmt::format("\nUse the vowel {} and no other (Y is fine).", plan.only_vowel);
  }
  if (plan.vowel_first) level.instructionMessage += "\nEach must begin with a vowel.";
  return level;
}

void MakeNineWords(Workshop& workshop) {
  const WordStock stock(workshop.assets());
  const Texts known = stock.Posable(3, 9, kWellKnown);
  LevelBook<NineWordsData> book;
  for (const Plan& plan : kPlans) {
    NineWordsData level = LevelOf(plan);
    for (int field = 0; field < Count(level.wordsData); ++field) {
      const auto fits = [&](const std::string& word) { return FitsField(level, field, word); };
      Require(std::ranges::count_if(known, fits) >= kFewestAnswers, "field {} of {} is too hard",
              field, plan.prompts);
      if (field > 0) continue;
      level.instructionMessage += fmt::format("\nFor {}, {} would do.", level.wordsData[field],
                                              ToUpper(*std::ranges::find_if(known, fits)));
    }
    book.Add(level);
  }
  book.Write(workshop);
}

const Maker kMaker("nine_words", MakeNineWords);

}  // namespace
}  // namespace nook::makers
