/*
 * Sorts the tubes by following a list of pours from the solver, and tours the modes, the level
 * list and a pour under way. Level numbers run from 0 through all modes; Open finds the mode, and
 * Choose stores enough progress and taps through the menus. The solver sees the board once, at the
 * start, so each pour must take effect for the later ones to fit.
 */
#include "arcade/watersort/controller.h"
#include "engine/base/lists.h"
#include "playtest/bot.h"
#include "playtest/bots/arcade/win_steps.h"
#include "solvers/water_sort_solver.h"

namespace nook::playtest {
namespace {

using namespace arcade::watersort;

constexpr char kName[] = "WATER SORT";
constexpr char kScene[] = "WaterSort";
constexpr float kSecondsToMidPour = 0.95f;

int CountAll(Driver& driver) {
  int count = 0;
  for (GameMode mode : kModes) count += Count(ReadLevels(driver.engine().assets(), mode));
  return count;
}

void Choose(Driver& driver, GameMode mode, int no) {
  const int completed = driver.store().GetInt(ProgressKey(mode));
  // Raises progress but never lowers it: for level 8, a stored 0 becomes 7 while a stored 42
  // stays.
  driver.store().SetInt(ProgressKey(mode), std::max(completed, no - 1));
  driver.Load(kScene);
  driver.TapWhenReady(fmt::format("Mode{}", NameOf(mode)));
  driver.Settle();
  driver.TapWhenReady(fmt::format("Level{}", no));
  driver.Await<LevelManager>();
}

void Open(Driver& driver, int level) {
  for (GameMode mode : kModes) {
    const int count = Count(ReadLevels(driver.engine().assets(), mode));
    // `level` counts from 0 within the mode, the buttons from 1.
    if (level < count) return Choose(driver, mode, level + 1);
    level -= count;
  }
  driver.Load(kScene);
}

void WaitForRest(Driver& driver, const LevelManager& board) {
  driver.Until([&] { return std::ranges::none_of(board.holders(), &Holder::IsBusy); },
               "the tubes to come to rest");
}

void Solve(Driver& driver) {
  const auto& board = driver.Await<LevelManager>();
  WaitForRest(driver, board);
  driver.Checkpoint("play");
  // Pending holders are tapped before Contents() is read, so the solver starts from the board as
  // these taps leave it.
  for (const Holder* holder : board.holders()) {
    if (holder->IsPending()) driver.TapWhenReady(holder);
  }
  const auto pours = solvers::SolveWaterSort(board.Contents());
  if (!pours) driver.Fail("the tubes cannot be sorted");
  for (const auto& [from, to] : *pours) {
    // A tap on a tube that is still busy could be lost, and the rest of the list would then no
    // longer match the board.
    WaitForRest(driver, board);
    driver.TapWhenReady(board.holders()[from]);
    driver.Tap(board.holders()[to]);
  }
  AwaitRankPopUp(driver);
}

void WalkScreens(Driver& driver) {
  driver.store().SetInt(ProgressKey(GameMode::Easy), 42);
  driver.store().SetInt(ProgressKey(GameMode::Normal), 7);
  driver.Start(kScene);
  driver.Checkpoint("modes");
  driver.Tap("ModeNormal");
  driver.Checkpoint("levels");
  // Loads the scene anew, so the board is looked up only after this call.
  Choose(driver, GameMode::Expert, 120);
  const auto& board = driver.Get<LevelManager>();
  driver.Checkpoint("largest board");
  driver.Tap(board.holders()[3]);
  driver.Tap(board.holders().back());
  // The picture must catch the liquid in motion, hence a fixed wait instead of WaitForRest.
  driver.Wait(kSecondsToMidPour);
  driver.CheckpointNow("pouring");
}

const Bot kBot({.name = kName, .solve = Solve, .count_levels = CountAll, .open = Open});
const Tour kTour("Water sort screens", WalkScreens);

}  // namespace
}  // namespace nook::playtest
