#pragma once

#include "arcade/watersort/level.h"

namespace nook {
class Store;
}

namespace nook::arcade::watersort {

/// The level chosen for play.
struct LoadGameData {
  GameMode mode = GameMode::Easy;
  Level level;
};

/// The levels of all four modes, and how far the player has come in each. Levels count from 1.
class ResourceManager {
 public:
  ResourceManager(const Assets& assets, Store& store);

  const std::vector<Level>& GetLevels(GameMode mode) const;
  bool HasLevel(GameMode mode, int no) const;
  /// The empty level when the mode has none of that number.
  Level GetLevel(GameMode mode, int no) const;
  /// The next level to play; the empty level when all are done.
  Level GetLevel(GameMode mode) const;

  /// The highest level completed; all those before it are completed too.
  int GetCompletedLevel(GameMode mode) const;
  /// Returns whether this was the first win of that level.
  bool CompleteLevel(GameMode mode, int no);

 private:
  Store& store_;
  std::array<std::vector<Level>, kModes.size()> levels_;
};

/// The stored setting that holds a mode's highest completed level.
std::string ProgressKey(GameMode mode);

}  // namespace nook::arcade::watersort
