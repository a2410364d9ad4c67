/*
 * Checks the board rules without a scene, on boards drawn as text. Lay() turns rows of digits into
 * tiles and Look() reads the board back in the same shape, so results compare as pictures. Random
 * is seeded alike in each test.
 */
#include "arcade/numbox/rules.h"

#include <gtest/gtest.h>

#include "engine/base/lists.h"

namespace nook::arcade::numbox {
namespace {

/// Rows from the top down to the bottom one; '.' is an empty cell.
using Picture = std::vector<std::string>;

void Lay(Game& game, const Picture& rows) {
  for (int y = 0; y < Count(rows); ++y) {
    // The last row drawn is y 0: of three rows, y 0 reads rows[2].
    const std::string& row = rows[Count(rows) - 1 - y];
    for (int x = 0; x < Count(row); ++x) {
      if (row[x] != '.') game.CreateNewNumber({x, y}, row[x] - '0');
    }
  }
}

Picture Look(const Game& game, Picture rows) {
  for (int y = 0; y < Count(rows); ++y) {
    std::string& row = rows[Count(rows) - 1 - y];
    // The face is the index into the text, so 0 gives '.' and 3 gives '3'. It must not go above 9.
    for (int x = 0; x < Count(row); ++x) row[x] = ".123456789"[game.At({x, y}).face];
  }
  return rows;
}

TEST(NumberBoxRules, MatchesAreTakenFromTheFirstTileOfTheScan) {
  for (const auto& [before, after] : std::vector<std::pair<Picture, Picture>>{
           {{"1121"}, {"1121"}},
           {{"2111"}, {"2..."}},
           {{"12", "11"}, {".2", ".."}},
           {{"1..", "111"}, {"...", "..."}},
           {{".1.", "111"}, {".1.", "..."}},
           {{"111", "1..", "1.."}, {"...", "...", "..."}},
           {{"11.", "1..", "1.."}, {".1.", "...", "..."}},
       }) {
    Random random(1);
    Game game(random);
    Lay(game, before);
    game.ClearALLMatch();
    EXPECT_EQ(Look(game, before), after);
    // An unchanged board leaves four tokens, and a match adds one whatever its size.
    EXPECT_EQ(Count(game.tokens()), before == after ? 4 : 5);
  }
}

TEST(NumberBoxRules, TilesFallOneRowAStepUntilTheBoardIsFull) {
  Random random(1);
  Game game(random);
  int steps = 0;
  while (game.Fill()) ++steps;
  // Only steps that return true are counted, so the call that finds nothing left to do is not
  // among them.
  EXPECT_EQ(steps, kSide);
  EXPECT_EQ(game.Find(1), (Cell{0, 0}));
}

TEST(NumberBoxRules, TokensAddUpToTwentyAndTheQueueHoldsFive) {
  Random random(1);
  Game game(random);
  // Two matches at once would take the queue from four to six, but it stops at kMaxTokens.
  Lay(game, {"333", "222"});
  const int cleared = game.At({0, 0}).id;
  game.ClearALLMatch();
  EXPECT_FALSE(game.AddNumber(cleared));
  ASSERT_EQ(Count(game.tokens()), kMaxTokens);

  game.CreateNewNumber({0, 0}, 16);
  const Tile& tile = game.At({0, 0});
  // Worked out before the call, since `tile` refers to the live cell and the front token is about
  // to be spent.
  const int expected = tile.face + game.tokens().front();
  game.AddNumber(tile.id);
  EXPECT_EQ(tile.face, expected);
  while (game.AddNumber(tile.id)) {
  }
  EXPECT_EQ(tile.face, kHighestFace);
  EXPECT_TRUE(game.tokens().empty());
}

}  // namespace
}  // namespace nook::arcade::numbox
