#pragma once

namespace nook {

class Node;

/// Stops and restores timers, tweens and delayed calls together. Time runs again only when every
/// node that stopped it has restored it, so a video cannot unpause the pause menu. A scene change
/// restores it too.
struct GameTime {
  static void Stop(Node& holder);
  static void Restore(Node& holder);
};

}  // namespace nook
