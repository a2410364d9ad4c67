#pragma once

#include <vector>

#include "hub/model/configs.h"

namespace nook::hub {

struct HubState;

/// Which CONNECT categories and levels are open, and how far the player has come in each.
class G3MapData {
 public:
  static constexpr int kFirstCategory = 301;

  /// Opens the first category.
  explicit G3MapData(HubState& hub);

  /// The levels of a category, in play order.
  std::vector<const LevelModel*> GetcheckPointByLv(int category) const;
  /// How many there are; for category 0, in all categories together.
  int GetCheckPointCount(int category) const;
  bool IsCategoryOpen(int category) const;
  bool IsOpen(const LevelModel& level) const;
  /// How many levels of a category have been won.
  int CountWon(int category) const;

  /// Records a win, which may open the next category.
  void SaveScore(const LevelModel& level);

 private:
  HubState& hub_;
};

}  // namespace nook::hub
