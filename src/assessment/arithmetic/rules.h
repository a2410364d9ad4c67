#pragma once

#include <optional>
#include <vector>

#include "assessment/frame/score.h"

namespace nook::assessment {

/// The adaptive order of the calculations: on to a harder one after a right answer, back to an
/// easier one after a wrong answer, and none twice.
class ItemWalk {
 public:
  static constexpr int kFirstItem = 4;
  static constexpr int kWrongToFail = 3;

  explicit ItemWalk(int items) : entries_(items), done_(items) {}

  /// The item to ask; nothing once the run has failed or every item is answered.
  std::optional<int> item() const { return item_; }
  void AddScore(ScoreEntry entry);
  bool failed() const { return wrong_ >= kWrongToFail; }
  /// In item order.
  const std::vector<ScoreEntry>& entries() const { return entries_; }

 private:
  std::optional<int> NextItem(bool correct) const;

  std::vector<ScoreEntry> entries_;
  std::vector<bool> done_;
  std::optional<int> item_ = kFirstItem;
  int wrong_ = 0;
};

}  // namespace nook::assessment
