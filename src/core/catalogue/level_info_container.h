#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/catalogue/level_counts.h"
#include "engine/engine.h"

namespace nook {

/// One game as the menus and the score file see it. A stand-alone game has no levels here.
struct LevelInfoList : LevelCounts {
  std::string moduleName;
  std::string levelIcon;
  std::string heading;
  /// Its levels can be reset from the level screen.
  bool isReset = false;
  /// Its runs end on the game-over screen, and so have percentages.
  bool isScored = false;
};

/// The module list. A game's levels are counted when first asked for; a game whose data is bad is
/// logged and has none.
class LevelInfoContainer : public Singleton<LevelInfoContainer> {
 public:
  /// Throws a DataError when there is no such game.
  const LevelInfoList& GetLevelInfoList(int game_number);
  /// All of them, by game number.
  std::vector<LevelInfoList> ModuleList();

 private:
  std::map<int, LevelInfoList> counted_;
};

}  // namespace nook
