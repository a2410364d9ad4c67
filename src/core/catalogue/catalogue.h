#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/game_module.h"

namespace nook {

/// Where the menu entry of a stand-alone game leads.
struct SceneRoute {
  std::string sceneName;
  std::optional<int> mergeGameValue{};
};

/// One menu entry: a module for the "Games" scene, or else a route to a scene of its own.
struct GameRow {
  std::string name;
  std::string icon;  ///< An emoji.
  GameModule module{};
  std::optional<SceneRoute> route{};
  std::string heading{};  ///< Of its group; filled in when the catalogue is installed.
};

/// The entries under one heading of the game list.
struct GameGroup {
  std::string heading;
  std::vector<GameRow> games;
};

struct SceneRow {
  std::string name;
  ScreenFactory create{};
};

/// A screen that is loaded by its path and not by a game number: an assessment test.
struct TestRow {
  std::string path;
  GameModule module{};
};

/// Builds the main menu's page of assessment tests. The page stores the scene to be loaded before
/// it calls `show_loading_screen`.
using AssessmentPageFactory =
    std::function<std::unique_ptr<Node>(Action go_back, Action show_loading_screen)>;

/// What the program consists of. The app hands it to the shell, which names no game's class.
struct Catalogue {
  std::vector<SceneRow> scenes;
  /// An entry's game number is its position, counted through all the groups.
  std::vector<GameGroup> groups;
  std::vector<TestRow> tests;
  AssessmentPageFactory assessment_page{};
};

}  // namespace nook
