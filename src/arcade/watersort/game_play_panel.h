#pragma once

#include "arcade/shared/show_hidable.h"
#include "arcade/watersort/level_manager.h"
#include "ui/page.h"

namespace nook::arcade::watersort {

/// The board with its controls. They do nothing between a win and its pop-up.
class GamePlayPanel : public ShowHidable {
 public:
  explicit GamePlayPanel(const Action& on_back);

  LevelManager& board() const { return *board_; }
  /// Puts a level on the board in place of any other.
  void Load(LoadGameData data);
  /// Asks whether to skip the level. The answer has no effect yet, so no button leads here.
  static void OnClickSkip();

 private:
  void OnClickRestart();
  void OnClickMenu();
  Action UnlessOver(Action action) const;

  ui::TopBar* top_bar_ = nullptr;
  Label* tutorial_ = nullptr;
  LevelManager* board_ = nullptr;
};

}  // namespace nook::arcade::watersort
