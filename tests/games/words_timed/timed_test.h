#pragma once

#include <gtest/gtest.h>

#include "core/kits/drag_and_drop.h"
#include "engine/widgets/input_field.h"
#include "games/words_timed/frame/timed_frame.h"
#include "playtest/bots/words_timed/timed_player.h"

namespace nook::words_timed {

/// The real program, and a player of timed word games.
class TimedTest : public testing::Test {
 protected:
  void Begin(const std::string& game, int level = 0) {
    driver.Open(game, level);
    player.Begin();
    driver.Settle();
  }

  /// Presses the hint button, and returns what that cost.
  int Hint() {
    const int before = StaticDatas::HintsInfo();
    driver.TapWhenReady("HintButton");
    return before - StaticDatas::HintsInfo();
  }

  TimedFrame& frame() { return driver.Get<TimedFrame>(); }
  DropItemController& Slot(int number) {
    return driver.Get<DropItemController>(fmt::format("Slot {}", number));
  }
  InputField& Field(int number) { return driver.Get<InputField>(fmt::format("Field {}", number)); }

  /// Drags the tile out of a slot, and lets it go away from the board.
  void Lift(int slot) {
    driver.Settle();
    driver.Drag(Slot(slot).tile(), Vec2{540, 110});
  }

  playtest::Driver driver;
  const playtest::TimedPlayer player{driver};
};

}  // namespace nook::words_timed
