#include "core/catalogue/game_module.h"

namespace nook {

GameModule::LevelCounter LevelsIn(std::string path, std::string key, int questions_per_level) {
  return [=](const Assets& assets) {
    return LevelCounts::Numbered(CountJsonItems(assets, path, key), questions_per_level);
  };
}

}  // namespace nook
