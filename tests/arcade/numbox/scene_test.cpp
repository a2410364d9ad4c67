/*
 * Plays the real scene by taps and checks when a token in flight is spent, and on which tile. The
 * taps go to the controller's tiles, while the results are read from the game behind it.
 */
#include <gtest/gtest.h>

#include <ranges>

#include "arcade/numbox/controller.h"
#include "playtest/driver.h"

namespace nook::arcade::numbox {
namespace {

/// A tile of the first match on a full board.
std::optional<Cell> FindTileAboutToClear(const Game& game) {
  // The scan goes on after a find, because an empty cell further along still means that the board
  // is not full.
  std::optional<Cell> found;
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      if (game.At({x, y}).empty()) return std::nullopt;
      if (!found && !game.MatchNumber({x, y}).empty()) found = Cell{x, y};
    }
  }
  return found;
}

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
  // Two taps spend one token: the first tile keeps its face and the second gains the front number.
  driver.Until([&] { return game.tokens().size() < tokens; });
  EXPECT_EQ(game.At({4, 4}).face, expected);
  EXPECT_EQ(game.At({0, 0}).face, first_face);
}

TEST(NumberBoxScene, ATokenWhoseTileIsClearedInFlightIsNotSpent) {
  playtest::Driver driver;
  driver.Start("NumberBox");
  const auto& box = driver.Get<NumberBoxController>();
  const Game& game = box.game();
  std::optional<Cell> doomed;
  // The assignment keeps the cell found by the last check for use after the wait.
  driver.Until([&] { return (doomed = FindTileAboutToClear(game)).has_value(); });
  // Followed by id, since another tile may take over the cell.
  const int tile = game.At(*doomed).id;
  const std::vector<int> tokens = game.tokens();

  driver.Tap(box.TileAt(*doomed));
  driver.Until([&] { return !game.Find(tile); }, "the match", 0.3f);
  driver.Wait(1);
  // The match adds one token. Had the one in flight been spent, the size would be back where it
  // was; the old tokens must also still lead the queue in order.
  ASSERT_EQ(game.tokens().size(), tokens.size() + 1);
  EXPECT_TRUE(std::ranges::equal(tokens, game.tokens() | std::views::take(tokens.size())));
}

}  // namespace
}  // namespace nook::arcade::numbox
