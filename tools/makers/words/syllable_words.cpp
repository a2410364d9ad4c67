#include <algorithm>
#include <functional>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "games/words/syllable_words/level.h"
#include "makers/words/plain_levels.h"

namespace nook::makers {
namespace {

constexpr auto kInstruction =
    "Slide your finger from syllable to syllable, then let go: RAB and BIT make RABBIT.\n\n"
    "Every syllable you cross joins the word. Only words that fit the clue and have two "
    "syllables or more count.";

bool BeginsAWord(const WordList& words, std::string_view start) {
  const auto next = std::lower_bound(words.begin(), words.end(), start);
  return next != words.end() && next->starts_with(start);
}

/// Every word that a player can trace over two boxes or more, each box once, in any order: the game
/// refuses all of them but the answers, so none may be of the kind that the level asks for.
Texts Traceable(const WordList& words, const Texts& syllables) {
  std::set<std::string> found;
  std::vector<bool> used(syllables.size());
  const std::function<void(const std::string&, int)> extend = [&](const std::string& word,
                                                                  int boxes) {
    if (boxes >= 2 && words.Contains(word)) found.insert(ToUpper(word));
    for (size_t box = 0; box < syllables.size(); ++box) {
      const std::string longer = word + ToLower(syllables[box]);
      if (used[box] || !BeginsAWord(words, longer)) continue;
      used[box] = true;
      extend(longer, boxes + 1);
      used[box] = false;
    }
  };
  extend("", 0);
  return {found.begin(), found.end()};
}

/// The material lists, beside each set, the other words that it traces and that a reader judged
/// to be of another kind. A word that nobody judged yet stops the maker.
void RequireJudged(const Texts& traced, const Texts& answers, const std::string& judged,
                   const std::string& kind) {
  Texts others = traced;
  std::erase_if(others, [&](const std::string& word) { return Has(answers, word); });
  Texts listed = SplitWords(ToUpper(judged));
  std::ranges::sort(listed);
  Require(others == listed,
          "the {} trace {}, but the material lists {} as not of the kind: give a word of the kind "
          "other syllables, and list the rest",
          kind, Join(others, " "), Join(listed, " "));
}

void Make(Workshop& shop) {
  WordDealer dealer(shop);
  std::vector<words::SyllableWordsData> levels;
  for (const Texts& record : shop.ReadMaterialRecords("words/material/syllables.txt", 3)) {
    const std::string split = ToUpper(record[1]);
    const Texts syllables = SplitWords(ReplaceAll(split, "-", " "));
    const Texts answers = SplitWords(ReplaceAll(split, "-", ""));
    RequireJudged(Traceable(dealer.stock().general(), syllables), answers, record[2], record[0]);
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
