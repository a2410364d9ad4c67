#pragma once

#include <vector>

#include "core/catalogue/level_info_container.h"
#include "core/menu/main_menu.h"
#include "engine/widgets/scroll_view.h"

namespace nook {

/// The level screen of the game chosen in the list.
class GameLevelController : public Node {
 public:
  static constexpr int kUnlockPrice = 25;

  explicit GameLevelController(MainMenu& menu);

  /// Whether the stored choice names a game with levels. If not, that is logged.
  static bool HasChosenGame();
  /// Marks the first ten levels as done. No control leads here.
  void UnlockAllLevel();

 protected:
  void OnStart() override;

 private:
  void CreateModuleLevels();
  int LevelToShow() const;
  std::vector<Node*> VisibleButtons() const;
  void EaseIn();
  void EaseOut();

  void OnLevelSelected(int level);
  void OnBackButtonClicked();
  void OnUnlockEvent(int level);
  void OnUnlockLevelCallBack(int level);
  void OnResetEvent(int level);
  void YesCallBack(int level);

  MainMenu& menu_;
  const LevelInfoList& game_;
  ScrollView* scroll_ = nullptr;
  Node* grid_ = nullptr;
};

}  // namespace nook
