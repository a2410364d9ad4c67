/*
 * Makes 40 levels in six stages, in which words are traced through a ring of letters. For each
 * level a long word is dealt, the words found in its letters become the answers, and the letters
 * are shuffled into a ring that does not spell it out. The stages share one record of used letter
 * sets, so no set comes twice.
 */
#include <algorithm>

#include "core/words/letters.h"
#include "engine/base/strings.h"
#include "games/words/word_trail/level.h"
#include "makers/words/plain_levels.h"

namespace nook::makers {
namespace {

// A run of levels of one size.
struct Stage {
  int levels;
  int letters;
  int shortest_word;
  int fewest_words;
  int most_words;
};
constexpr Stage kStages[] = {{8, 4, 3, 3, 5}, {12, 5, 4, 3, 6}, {9, 6, 5, 3, 6},
                             {3, 6, 4, 4, 9}, {5, 7, 6, 3, 9},  {3, 7, 5, 3, 9}};

// Every real word that can be traced, so that the player finds none that does not count.
Texts WordsIn(const std::string& letters, int shortest, const WordStock& stock) {
  std::set<std::string> found;
  // Each bit of the number says whether the letter at that place is taken, so the loop meets every
  // choice but the empty one: 15 for 4 letters, 127 for 7. A doubled letter gives the same choice
  // twice, and the set drops the repeats.
  for (unsigned chosen = 1; chosen < 1u << letters.size(); ++chosen) {
    std::string some;
    for (int i = 0; i < Count(letters); ++i) {
      if (chosen >> i & 1) some += letters[i];
    }
    if (Count(some) < shortest) continue;
    for (const std::string& word : stock.Anagrams(some)) found.insert(ToUpper(word));
  }
  return {found.begin(), found.end()};
}

words::WordTrailData Pose(const Stage& stage, WordDealer& dealer, std::set<std::string>& used) {
  const WordStock& stock = dealer.stock();
  const auto is_fair = [&](const std::string& word) {
    return stock.IsCommon(word, stage.letters < 6 ? kWellKnown : kAnyCommon);
  };
  Texts answers;
  const std::string longest = dealer.Deal(stage.letters, kWellKnown, [&](const std::string& word) {
    answers = WordsIn(word, stage.shortest_word, stock);
    // The insert must stay last, because it marks the letters as used, and a word that fails
    // another test must not do that. Sorting makes anagrams such as STOP and POST count as one.
    return Count(answers) >= stage.fewest_words && Count(answers) <= stage.most_words &&
           std::ranges::all_of(answers, is_fair) && used.insert(SortedLetters(word)).second;
  });
  const std::string ring = Search("ring that hides its word", [&]() -> std::optional<std::string> {
    std::string letters = dealer.random().Shuffled(longest);
    // Doubling the letters shows words that run over the seam: TCAR becomes TCARTCAR, which holds
    // CART.
    const std::string round = letters + letters;
    if (Contains(round, longest) || dealer.ShowsScreened(round)) return std::nullopt;
    return letters;
  });
  return {
      {fmt::format("Slide your finger from letter to letter, then let go: C, A, R, T makes "
                   "CART.\n\nFind every word of {} letters or more. A word may use each circle "
                   "once.",
                   stage.shortest_word),
       fmt::format("Find {} words of {} letters or more.", Count(answers), stage.shortest_word)},
      LettersOf(ring),
      answers};
}

void Make(Workshop& shop) {
  WordDealer dealer(shop);
  std::set<std::string> used;
  std::vector<words::WordTrailData> levels;
  for (const Stage& stage : kStages) {
    for (int i = 0; i < stage.levels; ++i) levels.push_back(Pose(stage, dealer, used));
    // Sorts just the levels of this stage by their number of answers; earlier stages stay as they
    // are.
    std::ranges::stable_sort(levels.end() - stage.levels, levels.end(), {},
                             [](auto& level) { return level.answerData.size(); });
  }
  WriteLevels(shop, levels);
}

const Maker kMaker("word_trail", Make);

}  // namespace
}  // namespace nook::makers
