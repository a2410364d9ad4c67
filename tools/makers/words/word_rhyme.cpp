#include <algorithm>
#include <map>

#include "core/words/metaphone.h"
#include "engine/base/strings.h"
#include "games/words/word_rhyme/level.h"
#include "makers/words/plain_levels.h"

namespace nook::makers {
namespace {

constexpr int kLevels = 20;
constexpr int kWordsPerLevel = 3;
constexpr int kFewestRhymes = 6;
constexpr auto kInstruction =
    "You have a minute for each word. Type as many rhymes as you can: for CAT, try HAT and "
    "FLAT.\n\n"
    "A rhyme must be a real word that ends in the same consonant sound, and each counts once.";

// The first rhyme that comes to mind for these is a rude one.
constexpr std::string_view kUnfitRhymes[] = {"IH CH",  "IH T", "IH K", "AH K", "AH T",
                                             "AH N T", "AA K", "AE S", "AE G"};

// A word that can be said in two ways has no one rhyme.
constexpr std::string_view kSaidTwoWays[] = {"read", "lead", "live", "wind",  "tear", "close",
                                             "use",  "bass", "dove", "route", "wound"};

// Common words of one syllable that rhyme, the most used first.
using Family = Texts;

std::vector<Family> RhymeFamilies(const WordStock& stock) {
  std::map<std::string, Family> by_rhyme;
  for (const std::string& word : stock.Posable(3, 7)) {
    if (stock.Syllables(word) != 1 || Has(kSaidTwoWays, word)) continue;
    // The game hears only the last consonant, so a rhyme must end in one.
    if (const std::string rhyme = stock.Rhyme(word); Has(rhyme, ' ') && !Has(kUnfitRhymes, rhyme)) {
      by_rhyme[rhyme].push_back(word);
    }
  }
  std::vector<Family> families;
  for (const auto& [rhyme, family] : by_rhyme) {
    const auto is_heard = [&](auto& word) { return Metaphone::Rhymes(family.front(), word); };
    if (Count(family) >= kFewestRhymes && std::ranges::all_of(family, is_heard)) {
      families.push_back(family);
    }
  }
  return families;
}

void Make(Workshop& shop) {
  const WordStock stock(shop.assets());
  // The more rhymes a word has, the easier it is.
  std::vector<Family> families = RhymeFamilies(stock);
  std::ranges::stable_sort(families, std::greater{}, Count<Family>);

  std::vector<words::WordRymeData> levels;
  for (int index = 0; index < kLevels * kWordsPerLevel; ++index) {
    if (index % kWordsPerLevel == 0) {
      levels.push_back({{kInstruction, "Type words that rhyme with this one."}, {}});
    }
    const Family& family = ItemAt(families, index, "rhyme family");
    levels.back().words.push_back(ToUpper(family[shop.random().Range(0, Count(family) / 3)]));
  }
  WriteLevels(shop, levels);
}

const Maker kMaker("word_rhyme", Make);

}  // namespace
}  // namespace nook::makers
