#pragma once

#include <string>

#include "engine/scene/node.h"

namespace nook::hub::debug {

/// Lines of text under one another, for a developer to lay over a screen on a device that has no
/// console. It takes no touches.
class Log : public Node {
 public:
  Log();

  void AddLine(std::string text);
};

}  // namespace nook::hub::debug
