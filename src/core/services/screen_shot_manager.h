#pragma once

#include "engine/engine.h"

namespace nook {

/// Saves a picture of the screen beside the player's data folder when C is pressed outside a field.
class ScreenShotManager : public Node, public Singleton<ScreenShotManager> {
 public:
  ScreenShotManager();

 private:
  void TakeScreenShot();

  Task pending_;
};

}  // namespace nook
