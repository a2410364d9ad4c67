#pragma once

#include "core/menu/game_progress.h"
#include "ui/buttons.h"

namespace nook {

/// One level on the level screen, named "Level1", "Level2" and so on: its number or category, and
/// its best result or a lock.
class GameLevelButton : public ui::Pressable {
 public:
  struct Actions {
    Action select;
    Action unlock;
    Action reset;
  };

  /// A game of only a few categories has larger buttons, so that they fill the screen.
  static bool IsLarge(const LevelInfoList& game);

  GameLevelButton(const LevelInfoList& game, int level, Actions actions);

 private:
  void AddHeading(const LevelInfoList& game, int level, bool open);
  void AddResult(const LevelProgress& progress, bool scored);
};

/// A plain button for one category of the chosen game, with no lock and no result.
class CategorylevelBtn : public ui::Button {
 public:
  CategorylevelBtn(std::string title, int level, Action on_level_selected);
};

}  // namespace nook
