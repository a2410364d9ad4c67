#pragma once

#include <functional>

#include "core/catalogue/level_counts.h"
#include "engine/scene/node.h"

namespace nook {

/// All that the shell knows of a game. Each game's folder exports one function that makes it:
///
///   GameModule MissingLetterGame() {
///     return {.create = FactoryOf<MissingLetterController>(),
///             .count_levels = LevelsIn("levels/missing_letter.json")};
///   }
struct GameModule {
  using LevelCounter = std::function<LevelCounts(const Assets&)>;

  ScreenFactory create{};
  /// Runs for every game when the menu first opens, so it must be cheap. It may throw a DataError.
  LevelCounter count_levels{};
  /// The screen is built inside the play area of a HudController.
  bool uses_hud = false;
};

/// Numbered levels: the items of the array that a JSON file is, or that its member `key` holds.
GameModule::LevelCounter LevelsIn(std::string path, std::string key = {},
                                  int questions_per_level = 1);

}  // namespace nook
