#pragma once

#include "arcade/oneline/game_window.h"
#include "arcade/shared/level_list.h"
#include "arcade/shared/mode_screen.h"

namespace nook::arcade::oneline {

enum class WindowName { MODE, LEVELS, GAMEPLAY };

/// The scene "OneLine". It shows one window at a time: the packs, a pack's levels, or the game.
class WindowManager : public Node {
 public:
  WindowManager();

 protected:
  void OnStart() override;

 private:
  void AddPack(const LevelPackModule& pack);
  void GotoSelectLevel(const LevelPackModule& pack);
  void OpenWindow(WindowName name);

  GameManager& game_;
  LevelPackModule current_pack_;

  ModeScreen& mode_window_;
  ui::TweenContoller& levels_window_;
  LevelList& level_list_;
  GW_GAME_PLAY& game_window_;
};

}  // namespace nook::arcade::oneline
