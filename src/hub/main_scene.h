#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/scene/node.h"
#include "hub/hub.h"

namespace nook::hub {

class BottomBar;
class GameList;
class HubPage;
class PlayerBar;

/// The hub: a top bar, one page at a time and a bottom bar, under the dialogs. It opens the board
/// game that the main menu asked for.
class MainScene : public Node {
 public:
  MainScene();

  Hub& hub() { return hub_; }
  /// Empties the whole store, that of the other games too, and starts the player afresh. No control
  /// offers it.
  void ClearLocalData();

 private:
  void InitEvent();
  void OnStart() override;
  void OnDestroy() override;

  void SelectGameToPlay();
  /// Opens the page that must come before a game's board, if there is one.
  bool OpenPageBefore(GameId game, int level);
  void OnClickStartGame(int level);
  void OnClickPageButton(const std::string& name, int level);
  void onClickBottom(const std::string& name);
  void CreatePage(const std::string& name);
  /// Null while the current page is still to come.
  HubPage* ShownPage() const;
  void ShowCurrentPage();
  void RefreshBars();
  void OnDoUseProps(bool is_del);
  void ShowLevelUp();

  Node& frame_;
  DialogManager& dialogs_;
  /// For gems and confetti, which fly over the dialogs.
  Node& sky_;
  Hub hub_;
  PlayerBar* player_bar_ = nullptr;
  Node* page_area_ = nullptr;
  Node* waiting_sign_ = nullptr;
  BottomBar* bottom_bar_ = nullptr;
  GameList* game_list_ = nullptr;

  /// The pages that have been opened in this visit.
  std::map<std::string, HubPage*> pages_;
  std::string current_page_ = page::kMain;
  Handle<Node> tutorial_;
  Tween coming_page_;
  Tween coming_game_;
  std::pair<Color, Color> theme_backdrop_;
};

}  // namespace nook::hub
