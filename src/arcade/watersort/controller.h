#pragma once

#include "arcade/shared/level_list.h"
#include "arcade/shared/mode_screen.h"
#include "arcade/shared/win_pop_up.h"
#include "arcade/watersort/game_play_panel.h"

namespace nook::arcade::watersort {

/// The scene "WaterSort". It leads from the modes to the level list, the board and the win pop-up.
class UIManager : public Node {
 public:
  UIManager();

 protected:
  void OnStart() override;

 private:
  void ShowModes();
  void ShowLevels(GameMode mode);
  void Play(int level);
  void OnBackButtonClicked();
  Step CelebrateWin();
  void LoadNextLevel();

  ResourceManager resources_;
  /// The mode of the level list and of the board.
  GameMode mode_ = GameMode::Easy;

  ModeScreen& mode_screen_;
  std::vector<ModeButton*> mode_buttons_;
  ShowHidable& levels_panel_;
  LevelList& level_list_;
  GamePlayPanel& game_play_panel_;
  PopUpWin& win_pop_up_;
};

}  // namespace nook::arcade::watersort
