#pragma once

#include <string_view>

#include "arcade/shared/grid_view.h"
#include "ui/level_tile.h"
#include "ui/page.h"

namespace nook::arcade {

/// The levels of one mode. After a tap on a level or on the way back it spins its tiles away,
/// takes no more taps, and only then reports the choice.
class LevelList : public ui::Page {
 public:
  LevelList(std::function<void(int level)> on_level, Action on_back, std::string tap_sound);

  /// Of `total` levels the first `passed` are passed, one more is open, and the rest are locked.
  void ShowLevels(std::string_view title, int total, int passed);

 private:
  void HideAllLevelTween(Action then);

  std::function<void(int)> on_level_;
  std::string tap_sound_;
  ui::TopBar& top_bar_;
  GridView<ui::LevelTileUI>& grid_;
};

}  // namespace nook::arcade
