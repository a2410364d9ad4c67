#pragma once

#include <string>

#include "core/catalogue/level_info_container.h"

namespace nook {

/// How far the player has come in one level, from the score file and the level-unlock flags.
struct LevelProgress {
  static LevelProgress Of(const LevelInfoList& game, int level);

  bool open = false;
  /// Only games without scores mark their levels as won.
  bool won = false;
  float fill = 0;
  float percentage = 0;
};

/// How far the player has come in a game, as its button shows it.
struct GameProgress {
  static GameProgress Of(const LevelInfoList& game);

  /// Empty for a stand-alone game, which keeps its progress to itself.
  std::string text;
  float fill = 0;
};

}  // namespace nook
