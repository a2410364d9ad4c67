#pragma once

#include "engine/engine.h"

namespace nook {

/// Saves a picture of the screen beside the player's data folder when C is pressed outside a field.
class ScreenShotManager : public Node, public Singleton<ScreenShotManager> {
 public:
  ScreenShotManager();

 private:
  /// Runs at the end of the frame in which the key went down.
  void TakeScreenShotCo();

  Task pending_;
};

}  // namespace nook
