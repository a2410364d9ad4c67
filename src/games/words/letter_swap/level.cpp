/*
 * Loads a scrambled sentence with its answer and refuses a pair that swaps could not solve or that
 * is too large for the tiles.
 */
#include "games/words/letter_swap/level.h"

#include <algorithm>

#include "core/words/letters.h"
#include "engine/base/strings.h"

namespace nook::words {
namespace {

constexpr int kMostWords = 8;
constexpr int kLongestWord = 10;

}  // namespace

LetterSwapLevelData LetterSwapLevelData::FromJson(const Json& json) {
  // Trimmed before the checks, so blanks at the ends neither shift positions nor make the two
  // texts differ.
  const LetterSwapLevelData level{LevelTexts::FromJson(json),
                                  Trim(json.Get<std::string>("Question")),
                                  Trim(json.Get<std::string>("answer"))};
  const auto alike = [](char a, char b) { return (a == ' ') == (b == ' '); };
  // Blanks have no tiles and cannot move, so they must stand at the same indices in both texts.
  // "AB C" against "A BC" fails at index 1, where a letter meets a blank. Equal texts are refused
  // too, as the puzzle would start solved.
  Require(level.Question != level.answer &&
              SortedLetters(level.Question) == SortedLetters(level.answer) &&
              std::ranges::equal(level.Question, level.answer, alike),
          "swapping letters does not turn the question into the answer");
  const Texts words = level.Words();
  const auto fits = [](const std::string& word) { return Count(word) <= kLongestWord; };
  Require(Count(words) <= kMostWords && std::ranges::all_of(words, fits),
          "the sentence does not fit the tile area");
  return level;
}

Json LetterSwapLevelData::ToJson() const {
  return WriteLevel(*this, {{"Question", Question}, {"answer", answer}});
}

Texts LetterSwapLevelData::Words() const { return Split(Question, ' '); }

}  // namespace nook::words
