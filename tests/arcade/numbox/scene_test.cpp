#include <gtest/gtest.h>

#include "arcade/numbox/controller.h"
#include "playtest/driver.h"

namespace nook::arcade::numbox {
namespace {

TEST(NumberBoxScene, EveryFlightEndsOnTheTileTappedLast) {
  playtest::Driver driver;
  driver.Start("NumberBox");
  driver.Wait(10);
  const auto& box = driver.Get<NumberBoxController>();
  const Game& game = box.game();
  const int first_face = game.At({0, 0}).face;
  const int expected = game.At({4, 4}).face + game.tokens().front();
  const size_t tokens = game.tokens().size();

  driver.Tap(box.TileAt({0, 0}));
  driver.Tap(box.TileAt({4, 4}));
  EXPECT_EQ(game.tokens().size(), tokens) << "spent only when it lands";
  driver.Until([&] { return game.tokens().size() < tokens; });
  EXPECT_EQ(game.At({4, 4}).face, expected);
  EXPECT_EQ(game.At({0, 0}).face, first_face);
}

}  // namespace
}  // namespace nook::arcade::numbox
