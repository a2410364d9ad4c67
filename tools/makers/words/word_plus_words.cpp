/*
 * Makes 30 levels of five words with letters missing, cutting gaps into dealt words until a
 * pattern passes the screening.
 */
#include "games/words/word_plus_words/level.h"
#include "makers/words/plain_levels.h"

namespace nook::makers {
namespace {

constexpr int kLevels = 30;
constexpr int kWordsPerLevel = 5;
constexpr auto kInstruction =
    "Type one letter into each empty box to make a word. Any real word that fits is right: "
    "CA_E could be CAKE or CAVE.";

words::WordPlusWordsQuestions Pose(WordDealer& dealer, int length, int gaps, int reach) {
  std::string pattern;
  dealer.Deal(length, reach, [&](const std::string& word) {
    pattern = dealer.WithGaps(word, gaps);
    return !dealer.stock().SuggestsScreened(pattern) && !dealer.ShowsScreened(pattern);
  });
  Texts characters;
  // A gap becomes an empty string and a letter a string of one: CA_E gives C, A, an empty text and
  // E.
  for (const char letter : pattern) characters.emplace_back(letter == '_' ? 0 : 1, letter);
  return {characters};
}

void Make(Workshop& shop) {
  WordDealer dealer(shop);
  std::vector<words::WordPlusWordsData> levels;
  for (int index = 0; index < kLevels; ++index) {
    levels.push_back({{kInstruction, "Fill the empty boxes to make any word."}, {}});
    for (int place = 0; place < kWordsPerLevel; ++place) {
      // The fourth and fifth words of a level are one letter longer than the first three.
      const int length = Rising(index, kLevels, 4, 7) + place / 3;
      // Adding 4 for each place makes the gaps grow within a level too. The highest step is 29 * 5
      // + 4 * 4 = 161, still below the 170 of the range.
      const int gaps =
          Rising(index * kWordsPerLevel + place * 4, (kLevels + 4) * kWordsPerLevel, 1, 3);
      levels.back().questions.push_back(Pose(dealer, length, gaps, ReachAt(index, kLevels)));
    }
  }
  WriteLevels(shop, levels);
}

const Maker kMaker("word_plus_words", Make);

}  // namespace
}  // namespace nook::makers
