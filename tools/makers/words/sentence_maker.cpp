/*
 * Builds levels of vowel and consonant patterns for the player to match with words. Each pattern
 * is taken from a dealt word, and that word passes when its pattern is new enough and plenty of
 * familiar words follow it. The patterns of one level are carried to the next, so that neighbors
 * differ.
 */
#include "core/words/game_logics.h"
#include "games/words/sentence_maker/level.h"
#include "makers/words/plain_levels.h"

namespace nook::makers {
namespace {

constexpr int kLevels = 30;
constexpr int kFewestFittingWords = 6;
constexpr auto kInstruction =
    "Type a word that follows each pattern, letter for letter.\n\n"
    "V is a vowel: A, E, I, O or U. C is any other letter, Y included.\n\n"
    "For CVCC you could type MILK.";

std::string PatternOf(const std::string& word) {
  std::string pattern;
  for (const char& letter : word) pattern += GameLogics::CheckVowel({&letter, 1}) ? 'V' : 'C';
  return pattern;
}

void Make(Workshop& shop) {
  WordDealer dealer(shop);
  std::vector<words::SentenceMakerData> levels;
  Texts previous;
  for (int index = 0; index < kLevels; ++index) {
    const auto fits = [](const std::string& pattern) {
      return [pattern](const std::string& word) { return words::FollowsPattern(word, pattern); };
    };
    Texts patterns;
    const auto is_fresh_and_fair = [&](const std::string& word) {
      const std::string pattern = PatternOf(word);
      // Three letters allow just eight patterns, so those may come back from the previous level;
      // longer ones may not.
      return !Has(patterns, pattern) && (Count(word) == 3 || !Has(previous, pattern)) &&
             dealer.CountCommon(kFamiliar, fits(pattern)) >= kFewestFittingWords;
    };
    const int rows = Rising(index, kLevels, 4, 5);
    for (int row = 0; row < rows; ++row) {
      // The lengths run 3, 4, 4, 5 on the first level and 6, 7, 7, 8, 8 on the last.
      const int length = Rising(index, kLevels, 3, 6) + (row + 1) / 2;
      // Each pattern is added before the next word is dealt, because the test reads this list to
      // refuse repeats within the level.
      patterns.push_back(PatternOf(dealer.Deal(length, kFamiliar, is_fresh_and_fair)));
    }
    levels.push_back({{kInstruction, "V is a vowel, C is a consonant."}, patterns});
    previous = patterns;
  }
  WriteLevels(shop, levels);
}

const Maker kMaker("sentence_maker", Make);

}  // namespace
}  // namespace nook::makers
