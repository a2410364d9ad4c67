#pragma once

#include "engine/scene/node.h"

namespace nook {

/// The "Games" scene: it builds the screen of the chosen game.
class GameCreatorController : public Node {
 public:
  GameCreatorController();

  /// These build, in `canvas`, the game of the stored "GameNumber" or the test of the stored
  /// "LoadModuleName", inside a HUD if it uses one, and return its screen. They throw a DataError,
  /// and aim the menu at its game list, when there is no such game or test.
  static Node& CreateGame(Node& canvas);
  static Node& CreateModule(Node& canvas);

  /// Whether the chosen game has a level after the chosen one.
  static bool HasNextLevel();
  /// Opens that level; without one it does nothing.
  static void SkipToNextLevel();
  static void OnMainMenuButtonClicked();

 private:
  void OnQuit() override;
};

}  // namespace nook
