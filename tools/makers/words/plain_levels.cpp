/*
 * Gives the word makers a stepped difficulty scale and a dealer that draws unused words, puts gaps
 * in them and looks for screened ones. Words pass through in capitals, and the dealt set, which
 * Candidates consults and Deal adds to, is what stops repeats.
 */
#include "makers/words/plain_levels.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace nook::makers {

int Rising(int level, int levels, int first, int last) {
  // Whole-number division cuts the levels into bands: 5 to 8 over 48 levels gives 5 up to level 11
  // and 8 from level 36. `level` must stay below `levels`, or the result passes `last`.
  return first + (last - first + 1) * level / levels;
}

Texts WordDealer::Candidates(int length, int reach) {
  Texts words;
  for (const std::string& word : stock_.Posable(length, length, reach)) {
    if (!dealt_.contains(ToUpper(word))) words.push_back(ToUpper(word));
  }
  random_.Shuffle(words);
  // Stable, so both groups keep their shuffled order.
  std::ranges::stable_partition(words, [&](auto& word) { return stock_.Rank(word) >= reach / 4; });
  return words;
}

std::string WordDealer::Deal(int length, int reach, const Test& test) {
  for (const std::string& word : Candidates(length, reach)) {
    if (test && !test(word)) continue;
    MarkDealt(word);
    return word;
  }
  throw DataError(fmt::format("no word of {} letters is left within reach {}", length, reach));
}

// A draw can land on a gap already made, so the loop counts gaps, not draws. It would never end if
// `gaps` were more than the word's length.
std::string WordDealer::WithGaps(std::string word, int gaps) {
  while (std::ranges::count(word, '_') < gaps) word[random_.Index(word)] = '_';
  return word;
}

bool WordDealer::ShowsScreened(const std::string& text) const {
  // A_BCDE becomes ABCDE, so ABCD, ABCDE and BCDE are looked up.
  const std::string letters = ReplaceAll(text, "_", "");

  constexpr int kShortest = 4;
  for (int start = 0; start < Count(letters); ++start) {
    for (int length = kShortest; start + length <= Count(letters); ++length) {
      if (stock_.IsScreened(letters.substr(start, length))) return true;
    }
  }
  return false;
}

int WordDealer::CountCommon(int reach, const Test& test) const {
  const auto first = stock_.common().begin();
  return static_cast<int>(std::count_if(first, first + std::min(reach, Count(stock_.common())),
                                        [&](auto& word) { return test(ToUpper(word)); }));
}

}  // namespace nook::makers
