#include "hub/frantic_tally/controller.h"
#include "playtest/bot.h"
#include "playtest/bots/hub/hub_play.h"

namespace nook::playtest {
namespace {

using namespace hub;

/// The bot plays to merge for this many launches, and then to fill a column.
constexpr int kGoodLaunches = 30;
/// A full column ends the game within this time, unless the board was resumed full, which ends
/// only with a move.
constexpr int kSecondsForTheEnd = 3;

/// To merge: the largest group, as high up as can be. Otherwise the reverse.
int ChooseColumn(const G2BoardGenerator& game, bool to_merge) {
  std::vector<int> merits;
  for (int column = 0; column < NumberBoard::kColumns; ++column) {
    const int cell = game.LandingCell(column);
    if (cell == kNoCell) return column;
    NumberBoard after = game.Map();
    after.setNumber(cell, game.GetBlood());
    merits.push_back(Count(after.GetDeletList(cell)) * after.rows() + NumberBoard::GetRow(cell));
  }
  return IndexOf(merits, to_merge ? std::ranges::max(merits) : std::ranges::min(merits));
}

void Solve(Driver& driver) {
  auto& screen = driver.Await<Game2Manager>();
  driver.Wait(0.5f);
  DismissAwards(driver);
  driver.Checkpoint("instruction");
  int seconds_waited = 0;
  for (int launch = 0; AwaitTurn(driver, screen); ++launch) {
    if (launch == kGoodLaunches) driver.CheckpointNow("play");
    const int column = ChooseColumn(screen.game(), launch < kGoodLaunches);
    if (screen.game().LandingCell(column) == kNoCell && seconds_waited++ < kSecondsForTheEnd) {
      driver.Wait(1);
    } else if (launch % 2 == 0) {
      driver.Tap(driver.Get(fmt::format("Column{}", column)).WorldPosition());
    } else {
      driver.Drag(driver.Get("Next").WorldPosition(),
                  driver.Get(fmt::format("Slot{}", column)).WorldPosition());
    }
  }
  if (screen.game().Score() == 0) driver.Fail("nothing was merged");
  driver.Checkpoint("end");
}

const Bot kBot({.name = "FRANTIC TALLY", .solve = Solve, .is_open = [](Driver& driver) {
                  return IsHubOpenFor(driver, GameId::kFranticTally);
                }});

}  // namespace
}  // namespace nook::playtest
