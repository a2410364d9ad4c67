#pragma once

#include "engine/scene/node.h"
#include "hub/connect/rules.h"
#include "hub/model/constant.h"

namespace nook::hub {

struct Hub;

/// What the main page shows while no board is in play: a picture of the chosen game, what it is
/// about, and the buttons "Home" and "Play".
class Welcome : public Node {
 public:
  Welcome(Hub& hub, GameId game, Action on_play);

  Node& play_button() const { return *play_button_; }

 private:
  void AddPicture(Node& parent, Hub& hub, GameId game);

  LineBoard sample_lines_;
  Node* play_button_ = nullptr;
};

}  // namespace nook::hub
