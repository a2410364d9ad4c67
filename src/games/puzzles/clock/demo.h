#pragma once

#include "core/hud/demo.h"
#include "games/puzzles/clock/level.h"

namespace nook::puzzles {

class ClockFace;

/// Shows how a question of one of the six clock puzzles is worked out.
class Tut_SimpleClock : public Demo {
 public:
  explicit Tut_SimpleClock(ClockGame game);

 protected:
  Step Play() override;

 private:
  /// Puts the game's clocks on the stage, and gives the first.
  ClockFace& AddClocks();

  ClockGame game_;
};

}  // namespace nook::puzzles
