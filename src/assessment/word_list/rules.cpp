/*
 * Books at most one entry a word, a tap or a miss, and sums the entries of a range of lists.
 */
#include "assessment/word_list/rules.h"

#include "engine/base/lists.h"

namespace nook::assessment {

void WordListSheet::BeginWord(bool is_target) {
  is_target_ = is_target;
  has_entry_ = false;
}

void WordListSheet::Tap(float responseTime) { Record({is_target_, responseTime}); }

void WordListSheet::CheckMissAnswer() {
  if (is_target_ && !has_entry_) Record({});
}

void WordListSheet::Record(ScoreEntry entry) {
  // A late tap replaces the miss that CheckMissAnswer booked, so the target counts once, as
  // correct.
  if (has_entry_) lists_.back().pop_back();
  lists_.back().push_back(entry);
  has_entry_ = true;
}

WordListScore WordListSheet::GetCategoryTotalScore(int start, int end) const {
  WordListScore sums;
  // A run of 2 lists asked for 0 to 4 yields lists 0 and 1.
  for (int list = start; list < std::min(end, Count(lists_)); ++list) {
    for (const ScoreEntry& entry : lists_[list]) {
      if (entry.isTrue) {
        sums.correct.Add(entry);
      } else {
        ++sums.totalWrong;
      }
    }
  }
  return sums;
}

}  // namespace nook::assessment
