#pragma once

#include <vector>

#include "core/hud/demo.h"
#include "games/puzzles/shared/flip_card.h"

namespace nook::puzzles {

/// Shows cells being remembered and then tapped.
class MemoryGridDemo : public Demo {
 protected:
  struct Front {
    int cell;
    CardSide side;
  };

  /// The fronts are tapped in their order.
  MemoryGridDemo(std::vector<std::string> helpText, int rows, int cols, std::vector<Front> fronts);

  Step Play() override;

 private:
  int rows_;
  int cols_;
  std::vector<Front> fronts_;
};

class Tut_TicTok_Number : public MemoryGridDemo {
 public:
  Tut_TicTok_Number();
};

class Tut_TickTock_Simple : public MemoryGridDemo {
 public:
  Tut_TickTock_Simple();
};

/// Shows the odd shades being picked out.
class Tut_TicTok_Color : public Demo {
 public:
  Tut_TicTok_Color();

 protected:
  Step Play() override;
};

}  // namespace nook::puzzles
