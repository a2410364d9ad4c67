/*
 * Scrambles the sentences of the material by swapping pairs of letters, with more swaps in later
 * levels. TryScramble makes one random attempt and rejects it if a changed word is real, screened
 * or too far from its original; Make searches until an attempt passes.
 */
#include <algorithm>
#include <numeric>

#include "engine/base/strings.h"
#include "games/words/letter_swap/level.h"
#include "makers/words/plain_levels.h"

namespace nook::makers {
namespace {

constexpr int kMostMovedPerWord = 3;
constexpr auto kInstruction =
    "Some letters of the sentence have changed places. Drag a letter onto another to swap the two: "
    "one swap turns DOT HAY into HOT DAY.\n\nRestore the sentence that the clue describes.";

// Every swap takes two letters that no other swap touches.
std::optional<std::string> TryScramble(const std::string& answer, int swaps, WordDealer& dealer) {
  std::string text = answer;
  for (int done = 0; done < swaps;) {
    const int a = dealer.random().Index(text);
    const int b = dealer.random().Index(text);
    // A place is free while it holds its own letter. Swapped letters always differ, so a used
    // place never looks free again, and undoing n swaps takes exactly n. The sentence needs enough
    // different letters to pair, or the loop would not end.
    const auto is_free = [&](int place) {
      return text[place] == answer[place] && text[place] != ' ';
    };
    if (!is_free(a) || !is_free(b) || text[a] == text[b]) continue;
    std::swap(text[a], text[b]);
    ++done;
  }
  const Texts scrambled = SplitWords(text);
  const Texts original = SplitWords(answer);
  for (int i = 0; i < Count(scrambled); ++i) {
    // A spoilt word must look spoilt, yet keep enough letters in place to be guessed.
    const std::string& word = scrambled[i];
    // Counts the places that still hold their letter. Blanks never move, so both words have the
    // same length.
    const int kept = std::inner_product(word.begin(), word.end(), original[i].begin(), 0,
                                        std::plus{}, std::equal_to{});
    // A word of three letters may have min(3, 2) = 2 out of place, one of seven min(3, 4) = 3.
    if (word != original[i] &&
        (dealer.stock().general().Contains(word) || dealer.ShowsScreened(word) ||
         Count(word) - kept > std::min(kMostMovedPerWord, (Count(word) + 1) / 2))) {
      return std::nullopt;
    }
  }
  return text;
}

void Make(Workshop& shop) {
  WordDealer dealer(shop);
  const std::vector<Texts> records = shop.ReadMaterialRecords("words/material/sentences.txt", 2);
  std::vector<words::LetterSwapLevelData> levels;
  for (const Texts& record : records) {
    const std::string answer = ToUpper(record[0]);
    const int swaps = Rising(Count(levels), Count(records), 2, 6);
    levels.push_back({{kInstruction, fmt::format("{} It takes {} swaps.", record[1], swaps)},
                      Search("scramble", [&] { return TryScramble(answer, swaps, dealer); }),
                      answer});
  }
  WriteLevels(shop, levels);
}

const Maker kMaker("letter_swap", Make);

}  // namespace
}  // namespace nook::makers
