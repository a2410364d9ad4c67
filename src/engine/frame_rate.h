#pragma once

#include "engine/engine.h"

namespace nook {

/// How often the window may draw.
struct FrameRate : Singleton<FrameRate> {
  /// Frames a second at most; 0 leaves it to the display.
  int target = 0;
};

}  // namespace nook
