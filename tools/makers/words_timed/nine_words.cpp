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
  // One character for each box. A plan must not mix digits and letters, because LevelOf judges all
  // of it by the first.
  std::string_view prompts;
  // Left empty, it puts no limit on the vowels.
  std::string_view only_vowel{};
  bool vowel_first = false;
};

// Each plan makes one level, in this order.
constexpr Plan kPlans[] = {
    {"ABCDEFGHI"},           {"333444555"},           {"LMNOPRSTW"},
    {"345678654"},           {"333444555", "", true}, {"BCFHLMPST", "A"},
    {"JKQUVWYZN"},           {"333444555", "E"},      {"BCDFGLMRS", "O"},
    {"456789876", "", true}, {"DFGHKLMPT", "I"},      {"334455566", "A"},
    {"BCDFHJMST", "U"},      {"445566778", "E"},      {"334445556", "E", true},
};

NineWordsData LevelOf(const Plan& plan) {
  // "333444555" starts with a number, so its boxes ask for lengths; "ABCDEFGHI" does not, so its
  // boxes ask for initials.
  const bool lengths = ParseInt(plan.prompts.substr(0, 1)).has_value();
  // The instruction stays blank until MakeNineWords has found an example, which it can do only
  // with the rules below in place.
  NineWordsData level{{"", "Fill every box, then press Check."}};
  level.wordsData = LettersOf(plan.prompts);
  level.checkEveryWordLength = lengths;
  level.checkFirstLetterofWord = !lengths;
  level.isFirstLetterVowel = plan.vowel_first;
  // Despite its name, this is set when a single vowel is allowed, and InstructionFor then states
  // that limit.
  level.CanContainVowels = !plan.only_vowel.empty();
  level.vowelWord = plan.only_vowel;
  return level;
}

/// States the level's rules, with a word for its first box as the example.
std::string InstructionFor(const NineWordsData& level, const std::string& example) {
  std::string text = level.checkEveryWordLength
                         ? "Type nine words, each with as many letters as its box shows."
                         : "Type nine words, each beginning with the letter on its box.";
  if (level.CanContainVowels) {
    text += fmt::format(" Each must contain {} and no other vowel (Y is fine).", level.vowelWord);
  }
  if (level.isFirstLetterVowel) text += " Each must begin with a vowel (not Y).";
  return text + fmt::format(" For {}, {} would do.\n\n", level.wordsData.front(), example) +
         "Then press Check. A word that breaks a rule loses the level.";
}

void MakeNineWords(Workshop& workshop) {
  const WordStock stock(workshop.assets());
  // Three to nine letters covers every length that the plans ask for.
  const Texts known = stock.Posable(3, 9, kWellKnown);
  LevelBook<NineWordsData> book;
  for (const Plan& plan : kPlans) {
    NineWordsData level = LevelOf(plan);
    for (int field = 0; field < Count(level.wordsData); ++field) {
      const auto fits = [&](const std::string& word) { return FitsField(level, field, word); };
      // No prompt comes more than three times in a plan, so three answers are enough to give its
      // boxes different words.
      Require(std::ranges::count_if(known, fits) >= kFewestAnswers, "field {} of {} is too hard",
              field, plan.prompts);
    }
    const auto fits_first = [&](const std::string& word) { return FitsField(level, 0, word); };
    // The search cannot come up empty: the loop above has found at least three words for box 0.
    level.instructionMessage =
        InstructionFor(level, ToUpper(*std::ranges::find_if(known, fits_first)));
    book.Add(level);
  }
  book.Write(workshop);
}

const Maker kMaker("nine_words", MakeNineWords);

}  // namespace
}  // namespace nook::makers
