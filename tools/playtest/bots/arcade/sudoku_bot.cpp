/*
 * Solves a Sudoku by typing the stored answer into the cells that do not hold it yet, and tours
 * the notes, settings, pause and new-game panels. Open does not go through menus: it writes the
 * level into the store as the game in progress, then loads the scene, so the settings must be
 * complete before Load.
 */
#include "arcade/sudoku/controller.h"
#include "engine/base/lists.h"
#include "playtest/bot.h"

namespace nook::playtest {
namespace {

using namespace arcade::sudoku;

constexpr char kName[] = "SUDUKO";
constexpr char kScene[] = "SudukoGame";
constexpr float kRevealSeconds = 1.2f;

int CountAll(Driver& driver) {
  int count = 0;
  for (GameModeType mode : kModes) count += CountLevels(driver.engine().assets(), mode);
  return count;
}

/// Leaves the level as the saved game, the way a player who began it and went home would have.
void Open(Driver& driver, int level) {
  const Assets& assets = driver.engine().assets();
  SudokoGameManager settings(driver.store());
  for (GameModeType mode : kModes) {
    const int count = CountLevels(assets, mode);
    // The loop runs on after a match, and the subtraction below then makes `level` negative, which
    // keeps later modes from matching. With modes of 100 levels, 120 becomes 20, matches the
    // second mode, and goes on as -80.
    if (level >= 0 && level < count) {
      settings.SetGameMode(mode);
      settings.SetLastLoaded(level);
      settings.SetSavedGame(assets.Read<DataGame>(LevelPath(mode, level)));
      settings.SetGameTime(0);
      settings.SetGamePause(false);
    }
    level -= count;
  }
  driver.Load(kScene);
}

void Solve(Driver& driver) {
  const auto& manager = driver.Await<SudokuManager>();
  driver.Wait(kRevealSeconds);
  if (driver.Sees("Resume")) driver.TapWhenReady("Resume");
  // With the pencil on, the keys would write notes instead of digits.
  if (manager.PencilOn()) driver.TapWhenReady("NotesButton");
  for (int cell = 0; cell < kCellCount; ++cell) {
    const DataBlock& block = manager.board().block(cell);
    // The cell already shows its answer, as the given ones do.
    if (block.num == block.andNum) continue;
    driver.TapWhenReady(manager.block(cell));
    driver.Tap(fmt::format("Key{}", block.andNum));
    // Cells of the first half never get here, so the board is at least half done at this
    // checkpoint.
    if (cell >= kCellCount / 2) driver.Checkpoint("play");
  }
  driver.Until("Sudoku solved!");
  driver.Checkpoint("end");
}

void WalkPanels(Driver& driver) {
  driver.Start(kScene);
  const auto& manager = driver.Await<SudokuManager>();
  driver.Wait(kRevealSeconds);
  driver.Tap("NotesButton");
  for (int cell = 0; cell < 2 * kSide; ++cell) {
    driver.Tap(manager.block(cell));
    // The drag starts at the key of the cell's column: with a side of 9, cell 0 starts at Key1 and
    // cell 12 at Key4.
    driver.Drag(fmt::format("Key{}", 1 + cell % kSide), "Key5");
  }
  driver.Tap("NotesButton");
  // The pencil is off again, so Key1 goes as a digit into a cell that still holds 0.
  driver.Tap(manager.block(IndexOf(manager.board().game().Digits(), 0)));
  driver.Tap("Key1");
  driver.Checkpoint("notes");
  driver.Tap("Settings");
  driver.TapWhenReady("Sand");
  driver.Checkpoint("settings");
  driver.Tap("Done");
  driver.Checkpoint("theme");
  driver.TapWhenReady("Pause");
  driver.Checkpoint("pause");
  driver.Tap("Resume");
  driver.TapWhenReady("NewGame");
  driver.Checkpoint("new game");
}

const Bot kBot({.name = kName, .solve = Solve, .count_levels = CountAll, .open = Open});
const Tour kTour("Sudoku panels", WalkPanels);

}  // namespace
}  // namespace nook::playtest
