/*
 * Reads pairs of opposite words and flattens them into one list for the pair round. A word's index
 * in that list alone tells which pair it belongs to.
 */
#include "games/words/love_hate/level.h"

#include <algorithm>

namespace nook::words {
namespace {

constexpr int kLongestWord = 11;

}  // namespace

DataSetsContainer DataSetsContainer::FromJson(const Json& json) {
  return {ReadWord(json, "IlikeData", kLongestWord), ReadWord(json, "IDontLikeData", kLongestWord)};
}

ILikeData ILikeData::FromJson(const Json& json) {
  ILikeData level{QuizLevel::FromJson(json),
                  ReadList<DataSetsContainer>(json, "dataSetsContainer", kPairs)};
  const Texts words = level.Words();
  for (const std::string& word : words) {
    // The word finds itself, so a count of 1 means that it is unique.
    Require(std::ranges::count(words, word) == 1, "{} stands twice", word);
  }
  return level;
}

Texts ILikeData::Words() const {
  Texts words;
  for (const DataSetsContainer& pair : dataSetsContainer) {
    words.push_back(pair.IlikeData);
    words.push_back(pair.IDontLikeData);
  }
  return words;
}

PairRound ILikeData::Round() const {
  // Relies on the order of Words(): indices 2 and 3 both halve to 1 and match, while 1 and 2 halve
  // to 0 and 1 and do not.
  return {Words(), [](int first, int second) { return first / 2 == second / 2; }};
}

}  // namespace nook::words
