#pragma once

#include <string>

#include "engine/scene/node.h"

namespace nook::hub {

/// Short messages that rise and fade over the hub. A new one pushes the older ones up.
class ToastManager : public Node {
 public:
  void CreatToast(std::string text);

 private:
  void ToastMove();
};

}  // namespace nook::hub
