#pragma once

#include "soak/places.h"

namespace nook::soak {

/// What playing in one place has left behind, and which data files it read.
struct Trace {
  Place place;
  /// The scene that was up in the end, in which a player would go on.
  std::string scene;
  /// The player's folder.
  std::string folder;
  /// Each with the first level that read it.
  std::vector<std::pair<std::string, int>> files;
};

/// Plays everywhere, to learn which keys and files there are to damage. The players' folders are
/// left under `folder`.
std::vector<Trace> Survey(const std::string& folder, Options options);

}  // namespace nook::soak
