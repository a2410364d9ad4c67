/*
 * Binds a path and a key into a counter that reads the file only when it is called.
 */
#include "core/catalogue/game_module.h"

namespace nook {

GameModule::LevelCounter LevelsIn(std::string path, std::string key, int questions_per_level) {
  return [path = std::move(path), key = std::move(key), questions_per_level](const Assets& assets) {
    return LevelCounts::Numbered(CountJsonItems(assets, path, key), questions_per_level);
  };
}

}  // namespace nook
