#pragma once

#include <string_view>

#include "arcade/shared/grid_view.h"
#include "ui/page.h"

namespace nook::arcade {

/// One level in the list: passed, the next to play, or locked. It is named "Level" and its number.
class LevelTileUI : public ui::Pressable {
 public:
  enum class Status { kPassed, kActive, kLocked };

  LevelTileUI();

  /// A locked tile never runs its action.
  void Show(int level, Status status, Action action);
  Status status() const { return status_; }

 private:
  Label& number_;
  Icon& mark_;
  Status status_ = Status::kLocked;
};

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
  GridView<LevelTileUI>& grid_;
};

}  // namespace nook::arcade
