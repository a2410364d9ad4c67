#pragma once

#include "engine/scene/node.h"

namespace nook::arcade {

/// The scene "ConsentSplash": the consent panel, and after it the main menu.
class Splash : public Node {
 protected:
  void OnStart() override { Run(AskForConsent()); }

 private:
  Step AskForConsent();
};

}  // namespace nook::arcade
