#pragma once

#include <functional>

#include "engine/base/color.h"
#include "hub/model/progress.h"

namespace nook {
class Node;
}

namespace nook::hub {

struct HubState;

/// One of the hub's colour schemes.
struct SkinLook {
  const char* name;
  const char* emoji;
  int price;
  /// The first skin leaves the backdrop to the player's theme.
  bool has_own_backdrop;
  Color backdrop_top;
  Color backdrop_bottom;
  /// Progress bars, and whatever else is the brand colour in the rest of the program.
  Color accent;
  /// An empty CONNECT cell, and how strongly a line tints the cells under it.
  Color empty_cell;
  float cell_tint;
  Color running;
  Color claimable;
  Color claimed;

  Color ColorOf(ProgressStatus status) const;
};

/// Skins count from 1.
const SkinLook& LookOfSkin(int skin);

/// Calls `apply` now and after every change of skin, for as long as `owner` lives.
void FollowSkin(Node& owner, HubState& hub, std::function<void(const SkinLook&)> apply);

}  // namespace nook::hub
