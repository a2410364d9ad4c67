#pragma once

#include "soak/trial.h"

namespace nook::soak {

/// Somewhere to begin: a game or a test, a scene, or a tour's screens.
struct Place {
  enum class Kind { kGame, kScene, kTour };

  Kind kind;
  std::string name;
  int levels = 1;

  /// Opens that level of a game, or the scene. A tour finds its own way in.
  void Enter(Driver& driver, int level) const;
  /// Has the bot play on from there, or the tour walk, for at most that many frames. Tells whether
  /// it got to its end; giving up is no fault here, since the saved state may be any.
  bool Lead(Driver& driver, int frames) const;
};

/// More frames than any bot needs.
inline constexpr int kToTheEnd = 30'000;

std::vector<Place> AllPlaces();

/// Quits, and forgets all that was saved.
void Reinstall(Driver& driver);

}  // namespace nook::soak
