#pragma once

#include <vector>

#include "core/ads/ads_manager.h"
#include "core/economy/wallet_bar.h"
#include "core/menu/main_menu.h"
#include "engine/widgets/scroll_view.h"

namespace nook {

/// The top bar of the home menu: the settings, and counters that offer a video when tapped.
class MainMenuController : public WalletBar {
 public:
  explicit MainMenuController(MainMenu& menu);

 private:
  void WatchVideo(VideoRewardType type, const char* success_key);

  MainMenu& menu_;
};

/// The home menu: the ways to the rewards, the continue card and the list of games.
class GameMenuController : public Node {
 public:
  explicit GameMenuController(MainMenu& menu);

  /// Empties the list. No control leads here.
  void DeleteAllButtons();

 protected:
  void OnStart() override;

 private:
  void AddShortcuts(Node& row);
  /// The continue card, if a game has been chosen before.
  void DisplaySelectedPuzzle(Node& list);
  void AddAssessmentCard(Node& list);
  /// Builds the list of games from the catalogue, under its headings.
  void TestWordLevelComplete(Node& list);
  void AddExtras(Node& list);

  void OnSelectButtonClicked(int game_number);
  /// From a game's button or the continue card to its levels, or to its own scene.
  void OnGameSelectButtonClicked(int game_number);
  void OpenAssessment();
  /// The rows of the list that are on screen, from the top.
  std::vector<Node*> VisibleRows() const;
  void EaseIn();
  void EaseOut();

  MainMenu& menu_;
  ScrollView* scroll_ = nullptr;
  std::vector<Node*> rows_;
};

}  // namespace nook
