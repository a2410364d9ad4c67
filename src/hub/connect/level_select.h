#pragma once

#include "hub/connect/map_data.h"
#include "hub/pages/hub_page.h"

namespace nook {
class ScrollView;
}

namespace nook::hub {

/// The page on which a CONNECT level is chosen: first its category, then the level. Their buttons
/// are named "Category301" and "Level30001".
class Game3Manager final : public HubPage {
 public:
  explicit Game3Manager(Hub& hub);

  /// From the levels to the categories, and from there to the main page.
  void OnClickReturn() override;

 private:
  void UpdateLv();
  void AddCategory(const G3CateroryModel& category);
  void UpdateCheckPoint(int category);
  Node& AddLevel(const LevelModel& level, int number, bool won);
  void DoClickLv(int category);
  void ShowLevels(bool shown);

  G3MapData model_;
  ScrollView& categories_;
  ScrollView& levels_;
};

}  // namespace nook::hub
