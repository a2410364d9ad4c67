/*
 * Makes the levels of a gap-filling game: it deals a word, blanks some of its letters and keeps
 * the result when the dealer's stock has one match for the gaps. A single dealer serves the whole
 * run, so no answer comes up twice, and words and gaps both grow with the level and the place in
 * it.
 */
#include "games/words/missing_letter/level.h"
#include "makers/words/plain_levels.h"

namespace nook::makers {
namespace {

constexpr int kLevels = 40;
constexpr int kWordsPerLevel = 8;
constexpr auto kInstruction =
    "Type the missing letters: APP_E needs an L. Only one word fits each set of gaps.\n\n"
    "A word gets a check mark when it is right.";

words::MissingLetterQuestions Pose(WordDealer& dealer, int length, int gaps, int reach) {
  std::string question;
  const std::string answer = dealer.Deal(length, reach, [&](const std::string& word) {
    // Deal stops at the first word that passes, so `question` is left holding the gaps drawn for
    // the word it returns.
    question = dealer.WithGaps(word, gaps);
    return Count(dealer.stock().Matching(question)) == 1 && !dealer.ShowsScreened(question);
  });
  return {question, answer};
}

void Make(Workshop& shop) {
  WordDealer dealer(shop);
  std::vector<words::MissingLetterLevelData> levels;
  for (int index = 0; index < kLevels; ++index) {
    levels.push_back({{kInstruction, "Fill the gaps to complete every word."}, {}});
    for (int place = 0; place < kWordsPerLevel; ++place) {
      // Within a level, too, the words get harder.
      const int step = index + place;
      const int steps = kLevels + kWordsPerLevel;
      // Steps 0 to 3 give four letters, 4 to 11 five, and each twelve after that one more; a
      // second gap comes at step 16 and a third at 32.
      levels.back().questions.push_back(Pose(dealer, Rising(step, steps, 5, 8) - (step < 4 ? 1 : 0),
                                             Rising(step, steps, 1, 3), ReachAt(index, kLevels)));
    }
  }
  WriteLevels(shop, levels);
}

const Maker kMaker("missing_letter", Make);

}  // namespace
}  // namespace nook::makers
