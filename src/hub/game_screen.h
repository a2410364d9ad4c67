#pragma once

#include "engine/scene/node.h"

namespace nook::hub {

/// What the game area asks of a board game's screen.
class GameScreen : public Node {
 public:
  using Node::Node;

  /// Only CONNECT has levels.
  virtual void StartNewGame(int level) = 0;
  /// The return button or the back key.
  virtual void OnClickReturn() = 0;
  virtual bool HasBoard() const { return true; }
  /// For a game that moves on by itself.
  virtual void SetPaused(bool /*paused*/) {}
};

}  // namespace nook::hub
