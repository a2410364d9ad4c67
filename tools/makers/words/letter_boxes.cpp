/*
 * Makes levels in which four words of equal length are split into one box of letters per place.
 * Make sets the length and reach of each level, Pose has TryWords pick the four words, and
 * CountReadable makes sure that the boxes spell no other real word.
 */
#include <algorithm>

#include "engine/base/strings.h"
#include "games/words/letter_boxes/level.h"
#include "makers/words/plain_levels.h"

namespace nook::makers {
namespace {

constexpr int kLevels = 30;
constexpr int kCorners = words::LetterBoxesQuestion::kCorners;
constexpr auto kInstruction =
    "Four words are hidden in the boxes. Each takes its first letter from the first box, its "
    "second from the second, and so on: C, then A, then T reads CAT.\n\n"
    "Every corner is used once. Type the words in any order.";

// How many real words take each letter from one of `answers`, at the same place.
int CountReadable(const Texts& answers, const WordList& general, const std::string& start = "") {
  // Extends `start` by one letter per call, so four answers of six letters mean 4096 lookups. As
  // the answers differ at every place, no string is reached twice.
  const std::size_t place = start.size();
  if (place == answers.front().size()) return general.Contains(start) ? 1 : 0;
  int count = 0;
  for (const std::string& answer : answers) {
    count += CountReadable(answers, general, start + answer[place]);
  }
  return count;
}

// Four words that differ at every place, and whose letters mix into no fifth.
std::optional<Texts> TryWords(const Texts& candidates, WordDealer& dealer) {
  Texts answers;
  for (const std::string& word : dealer.random().Shuffled(candidates)) {
    const auto differs = [&](auto& other) {
      // True only if no place matches: CAT goes with DOG, but not with COG, which shares the C.
      return std::ranges::equal(word, other, std::not_equal_to{});
    };
    if (!std::ranges::all_of(answers, differs)) continue;
    answers.push_back(word);
    // The answers count themselves, so a higher number means a stray word. Only the newest word is
    // dropped, and the search goes on with the next candidate.
    if (CountReadable(answers, dealer.stock().general()) > Count(answers)) answers.pop_back();
    if (Count(answers) == kCorners) return answers;
  }
  return std::nullopt;
}

words::LetterBoxesData Pose(int length, int reach, WordDealer& dealer) {
  const Texts candidates = dealer.Candidates(length, reach);
  words::LetterBoxesData level{
      {kInstruction, "Take one letter from each box, left to right."}, {}, {}};
  level.answers = Search("four words", [&] { return TryWords(candidates, dealer); });
  level.questionDatas.resize(length);
  for (const std::string& answer : level.answers) {
    dealer.MarkDealt(answer);
    for (int box = 0; box < length; ++box) {
      level.questionDatas[box].question.emplace_back(1, answer[box]);
    }
  }
  // Unshuffled, the first letters of the boxes would spell the first answer.
  for (auto& box : level.questionDatas) dealer.random().Shuffle(box.question);
  return level;
}

void Make(Workshop& shop) {
  WordDealer dealer(shop);
  std::vector<words::LetterBoxesData> levels;
  for (int index = 0; index < kLevels; ++index) {
    // Three boxes only teach the rule, so that stage is cut short.
    constexpr int kHeadStart = 5;
    const int length = Rising(index + kHeadStart, kLevels + kHeadStart, 3, 6);
    levels.push_back(Pose(length, ReachAt(index, kLevels, kEveryday, kFamiliar), dealer));
  }
  WriteLevels(shop, levels);
}

const Maker kMaker("letter_boxes", Make);

}  // namespace
}  // namespace nook::makers
