#pragma once

#include <string>
#include <vector>

#include "engine/base/signal.h"

namespace nook::hub {

/// The hub's event bus: the player model, the games and the pages say here what happened, without
/// knowing who shows it.
struct GlobalEventHandle {
  /// The award that was named, and whether gems should fly to the counter.
  Signal<int, bool> GetDiamondHandle;
  Signal<int> ConsumeDiamondHandle;
  /// Whether a level was gained.
  Signal<bool> AddExpHandle;
  /// Go to the main page.
  Signal<> DoClickBottom;
  /// Open the saved game again.
  Signal<> DoGoHome;
  /// A prop was put away (true), or chosen and waits for its target (false).
  Signal<bool> DoUseProps;
  /// The time until the next video, and whether one can be watched.
  Signal<const std::string&, bool> AdsHandle;
  /// One of the names in `page`, and the CONNECT level if that is what it starts.
  Signal<const std::string&, int> OnClickPageButtonHandle;
  /// The CONNECT category whose levels changed.
  Signal<int> DoRefreshCheckPoint;
  Signal<int> OnRefreshTaskHandle;
  Signal<int> OnRefreshAchiveHandle;
  /// The best scores of the three games.
  Signal<const std::vector<int>&> OnRefreshMaxScoreHandle;
  Signal<> DoTransiformSkin;
};

}  // namespace nook::hub
