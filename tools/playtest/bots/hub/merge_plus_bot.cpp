/*
 * Plays the tutorial if the game opens with it, and then the game itself until it is over. For
 * twelve moves it picks the cell that merges most, and after that the one that merges least, so
 * that life runs out. AwaitTurn() separates the moves, so each choice is made on a board at rest.
 */
#include "hub/merge_plus/controller.h"
#include "hub/merge_plus/life_bar.h"
#include "hub/merge_plus/tutorial.h"
#include "playtest/bot.h"
#include "playtest/bots/hub/hub_play.h"

namespace nook::playtest {
namespace {

using namespace hub;

/// The bot plays to merge for this many moves, and then to run out of life.
constexpr int kGoodMoves = 12;

// The drag ends kDragLift away from the cell's centre, to allow for the lift of the number being
// dragged.
void DragLifeOnto(Driver& driver, const BlockBoard& board, int cell) {
  driver.UntilReady("Life");
  driver.Drag("Life", board.ToWorld(board.CentreOf(cell)) + Vec2{0, LifeBar::kDragLift});
}

void PlayTutorial(Driver& driver, const G1BoardManager& tutorial) {
  const auto& row = driver.Get<BlockBoard>();
  const auto is_over = [&] { return driver.Find("Card") != nullptr; };
  for (;;) {
    // The wait ends for either of two reasons, so is_over() is asked again before wanted_cell() is
    // used.
    driver.Until([&] { return is_over() || tutorial.wanted_cell() != kNoCell; }, "the next lesson");
    if (is_over()) return driver.TapWhenReady("OK");
    driver.Checkpoint("instruction");
    DragLifeOnto(driver, row, tutorial.wanted_cell());
  }
}

/// The cell on which the first life number makes the largest group, or the smallest.
int ChooseCell(const Game1DataLoader& game, bool to_merge) {
  if (game.IsInGuide()) return Game1DataLoader::kGuideCell;
  std::vector<int> sizes;
  for (int cell = 0; cell < game.Map().size(); ++cell) {
    NumberBoard after = game.Map();
    // Tries the move on a copy of the board. The sum stops at 0: a 2 with a life number of -3
    // becomes 0 and not -1.
    after.setNumber(cell, std::max(0, after.GetNumber(cell) + game.BloodList().front()));
    sizes.push_back(Count(after.GetDeletList(cell)));
  }
  return IndexOf(sizes, to_merge ? std::ranges::max(sizes) : std::ranges::min(sizes));
}

void Solve(Driver& driver) {
  // Either screen may come first, and the tutorial has to be finished before the game can be
  // awaited.
  driver.Until([&] { return driver.Find<G1BoardManager>() || driver.Find<Game1Manager>(); });
  DismissAwards(driver);
  if (const auto* tutorial = driver.Find<G1BoardManager>()) PlayTutorial(driver, *tutorial);

  auto& screen = driver.Await<Game1Manager>();
  driver.Wait(0.5f);
  for (int move = 0; AwaitTurn(driver, screen); ++move) {
    // Comes before the seventh move, while the bot still plays to merge.
    if (move == kGoodMoves / 2) driver.Checkpoint("play");
    const int cell = ChooseCell(screen.game(), move < kGoodMoves);
    // Drags and taps take turns, so that both ways of making a move are tried.
    if (move % 2 == 0) {
      DragLifeOnto(driver, screen.board(), cell);
    } else {
      driver.Tap(screen.board().BlockAt(cell));
    }
  }
  if (screen.game().Score() == 0) driver.Fail("nothing was merged");
  driver.Checkpoint("end");
}

const Bot kBot({.name = "MERGE PLUS", .solve = Solve, .is_open = [](Driver& driver) {
                  return IsHubOpenFor(driver, GameId::kMergePlus);
                }});

}  // namespace
}  // namespace nook::playtest
