#include "assessment/arithmetic/rules.h"

#include "engine/base/lists.h"

namespace nook::assessment {

void ItemWalk::AddScore(ScoreEntry entry) {
  entries_[*item_] = entry;
  done_[*item_] = true;
  if (!entry.isTrue) ++wrong_;
  item_ = failed() ? std::nullopt : NextItem(entry.isTrue);
}

std::optional<int> ItemWalk::NextItem(bool correct) const {
  const int step = correct ? 1 : -1;
  // Once the hardest is answered, the search starts again from the far end.
  const int far_end = correct ? 0 : Count(done_) - 1;
  for (int item = done_.back() ? far_end : *item_; IsIndex(done_, item); item += step) {
    if (!done_[item]) return item;
  }
  return std::nullopt;
}

}  // namespace nook::assessment
