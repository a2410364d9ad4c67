#pragma once

#include "engine/scene/node.h"

namespace nook::arcade::sudoku {

/// The remote configuration: six short texts, fetched and stored under their own keys.
struct GTil {
  /// Fetches from the address "remoteConfigUrl" of app.json, if it has one. The request ends with
  /// `owner`, and whatever goes wrong with it leaves the stored values as they are.
  static void Init(Node& owner);
};

}  // namespace nook::arcade::sudoku
