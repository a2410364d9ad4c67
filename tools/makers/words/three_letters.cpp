#include <algorithm>
#include <map>

#include "engine/base/strings.h"
#include "games/words/three_letters/level.h"
#include "makers/words/plain_levels.h"

namespace nook::makers {
namespace {

constexpr int kLevels = 20;
constexpr int kSetsPerLevel = 5;
// The number of familiar words that begin like a set and hold it, on the first level and on the
// last.
constexpr int kMostWords = 50;
constexpr int kFewestWords = 10;
constexpr auto kInstruction =
    "Type real words that hold the three letters in their order, each word once. For CAT: CART, "
    "COAT, CARROT.\n\n"
    "Only the first appearance of a letter counts, so ACROBAT will not do: its first A comes "
    "before the C.";

// Initials and slang that the word lists do not know.
constexpr std::string_view kUnfitSets[] = {"STD", "WTF", "FCK", "SHT", "CNT", "DIK", "COC", "COK",
                                           "PMS", "LSD", "NGR", "SUC", "PNS", "PRN", "ARS", "RAP"};

// Every set of three letters, with the number of familiar words that hold it.
std::map<std::string, int> CountSets(const WordStock& stock) {
  std::map<std::string, int> counts;
  for (const std::string& word : stock.Posable(3, 9, kFamiliar)) {
    std::string firsts;
    for (const char letter : ToUpper(word)) {
      if (!Has(firsts, letter)) firsts += letter;
    }
    // Sets that can begin a word come to mind more easily.
    for (int second = 1; second < Count(firsts); ++second) {
      for (int third = second + 1; third < Count(firsts); ++third) {
        ++counts[{firsts[0], firsts[second], firsts[third]}];
      }
    }
  }
  std::erase_if(
      counts, [&](auto& set) { return stock.IsScreened(set.first) || Has(kUnfitSets, set.first); });
  return counts;
}

void Make(Workshop& shop) {
  const WordStock stock(shop.assets());
  const std::map<std::string, int> counts = CountSets(stock);
  Texts unused;
  for (const auto& [set, count] : counts) unused.push_back(set);

  std::vector<words::ThreeLettersData> levels;
  for (int index = 0; index < kLevels; ++index) {
    const int wanted = ReachAt(index, kLevels, kMostWords, kFewestWords);
    shop.random().Shuffle(unused);
    std::ranges::stable_sort(unused, {},
                             [&](auto& set) { return std::abs(counts.at(set) - wanted); });
    Texts sets;
    std::string initials;
    for (const std::string& set : unused) {
      if (Count(sets) == kSetsPerLevel || Has(initials, set.front())) continue;
      sets.push_back(set);
      initials += set.front();
    }
    std::erase_if(unused, [&](auto& set) { return Has(sets, set); });
    levels.push_back({{kInstruction, "Type words that hold the letters in this order."}, sets});
  }
  WriteLevels(shop, levels);
}

const Maker kMaker("three_letters", Make);

}  // namespace
}  // namespace nook::makers
