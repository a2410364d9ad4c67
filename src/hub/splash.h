#pragma once

#include "engine/scene/node.h"

namespace nook::hub {

/// Three number blocks that hop in turn: the hub's logo, and its sign that something is coming.
class HoppingBlocks : public Node {
 public:
  explicit HoppingBlocks(float side);
};

/// The scene before the hub: two logos fade in while the hub loads behind them.
class HubSplash : public Node {
 public:
  HubSplash();
};

}  // namespace nook::hub
