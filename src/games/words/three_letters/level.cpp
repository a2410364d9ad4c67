/*
 * Loads the letter sets and holds the rule that ties a word to a set.
 */
#include "games/words/three_letters/level.h"

#include "core/words/game_logics.h"

namespace nook::words {
namespace {

constexpr int kMostSets = 8;
constexpr int kLongestSet = 4;

}  // namespace

ThreeLettersData ThreeLettersData::FromJson(const Json& json) {
  ThreeLettersData level{LevelTexts::FromJson(json),
                         ReadWords(json, "Question", kMostSets, kLongestSet)};
  for (const std::string& set : level.Question) {
    // Each set is tried as its own word, so one that fails the rule even against itself is
    // refused.
    Require(HoldsSet(set, set), "{} is not two or more different letters", set);
  }
  return level;
}

Json ThreeLettersData::ToJson() const { return WriteLevel(*this, {{"Question", Question}}); }

bool HoldsSet(std::string_view word, std::string_view set) {
  // Passing the set's full length asks for every letter to match.
  return GameLogics::MatchSomeLetterswithCurrentWord(set, word, Count(set), GameLogics::InOrder{});
}

}  // namespace nook::words
