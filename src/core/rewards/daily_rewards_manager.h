#pragma once

#include "core/rewards/rewards_database.h"
#include "ui/dialog.h"

namespace nook {

class MainMenu;

/// The daily reward of the main menu: it learns the time, shows the calendar and pays.
class DailyRewardsManager : public Node {
 public:
  explicit DailyRewardsManager(MainMenu& menu) : menu_(menu) {}

  /// Fetches the time; a reward that is ready then opens the panel, once a run.
  void Init();
  void OpenDailyRewardsPanel();

  /// Whether a reward is known to be waiting.
  bool ready() const { return ready_; }
  Signal<> changed;

 private:
  void DisplayRewardsWhenReady();
  /// The calendar's cells, and under them the gift to come.
  void CreateDailyRewards(Node& parent) const;
  void AddCollectButtons(ui::Dialog& panel);
  void OnDoubbleRewardButtonClicked(Node& collect, Node& twice);
  void Collect(bool doubled);
  void UpdateReady();

  MainMenu& menu_;
  RewardsDatabase database_;
  Handle<ui::Dialog> panel_;
  bool ready_ = false;
};

}  // namespace nook
