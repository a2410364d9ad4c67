#include "engine/base/strings.h"
#include "games/words/syllable_words/level.h"
#include "makers/words/plain_levels.h"

namespace nook::makers {
namespace {

constexpr auto kInstruction =
    "Slide your finger from syllable to syllable, then let go: RAB and BIT make RABBIT.\n\n"
    "Every syllable you cross joins the word. Only words that fit the clue and have two "
    "syllables or more count.";

void Make(Workshop& shop) {
  WordDealer dealer(shop);
  std::vector<words::SyllableWordsData> levels;
  for (const Texts& record : shop.ReadMaterialRecords("words/material/syllables.txt", 2)) {
    const std::string split = ToUpper(record[1]);
    const Texts syllables = SplitWords(ReplaceAll(split, "-", " "));
    const Texts answers = SplitWords(ReplaceAll(split, "-", ""));
    const Texts ring = Search("ring that hides its words", [&]() -> std::optional<Texts> {
      Texts shuffled = shop.random().Shuffled(syllables);
      const std::string round = Join(shuffled, "") + shuffled.front();
      for (const std::string& answer : answers) {
        if (Contains(round, answer)) return std::nullopt;
      }
      return shuffled;
    });
    levels.push_back(
        {{kInstruction, fmt::format("Find four {}, of two syllables or more.", record[0])},
         ring,
         answers});
  }
  WriteLevels(shop, levels);
}

const Maker kMaker("syllable_words", Make);

}  // namespace
}  // namespace nook::makers
