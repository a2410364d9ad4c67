/*
 * Plays the line-drawing game by dragging along the solution stored with each level. A level is
 * reached through the level select, as a player would reach it, after the wins of the levels
 * before it have been stored. Solving also works from the level select itself, where it first
 * picks the guide level.
 */
#include "hub/connect/controller.h"
#include "hub/connect/level_select.h"
#include "hub/connect/win_dialog.h"
#include "playtest/bot.h"
#include "playtest/bots/hub/hub_play.h"

namespace nook::playtest {
namespace {

using namespace hub;

int CountLevels(Driver& driver) {
  return Count(Configs::LoadConfig(driver.engine().assets()).TG00301);
}

// Awards are dismissed before the first tap, and the category is tapped only where the screen
// shows categories. Only ID and G003 of the level are read.
void ChooseLevel(Driver& driver, const LevelModel& level) {
  driver.Await<Game3Manager>();
  DismissAwards(driver);
  if (driver.Find("Categories")) driver.TapWhenReady(fmt::format("Category{}", level.G003));
  driver.TapWhenReady(fmt::format("Level{}", level.ID));
  driver.Await<G3BoardManager>();
  driver.Wait(0.5f);
}

/// Stores the wins of all earlier levels, and then goes through the level select.
void Open(Driver& driver, int number) {
  Engine& engine = driver.engine();
  HubState state(engine.assets(), engine.store(), engine.calendar(), engine.random());
  const auto first = state.configs.TG00301.begin();
  G3MapData progress(state);
  std::for_each(first, first + number, [&](const LevelModel& won) { progress.SaveScore(won); });
  driver.Load(kHubScene);
  if (number < Count(state.configs.TG00301)) ChooseLevel(driver, first[number]);
}

void Solve(Driver& driver) {
  if (driver.Find<G3BoardManager>() == nullptr) {
    ChooseLevel(driver, {.ID = kGuideLevel, .G003 = G3MapData::kFirstCategory, .Maps = {}});
  }
  const G3BoardGenerator& model = driver.Get<G3BoardManager>().model();
  if (model.guide_color() != 0) driver.Checkpoint("instruction");
  const std::vector<Line>& solution = model.board().level().solution;
  for (const Line& line : solution) {
    // Compares addresses to find the middle line: of five lines, the checkpoint comes before the
    // third.
    if (&line == &solution[solution.size() / 2]) driver.Checkpoint("play");
    std::vector<Target> path;
    for (const int cell : line)
      path.emplace_back(driver.Get(fmt::format("Cell{}", cell)).WorldPosition());
    driver.Drag(path);
  }
  driver.Await<G3WinDialog>();
  // DismissAwards() sees only dialogs that are already open, so the game gets a step to open them.
  driver.Step();
  DismissAwards(driver);
  driver.Checkpoint("end");
}

const Bot kBot({.name = "CONNECT",
                .solve = Solve,
                .count_levels = CountLevels,
                .open = Open,
                .is_open = [](Driver& driver) { return IsHubOpenFor(driver, GameId::kConnect); }});

}  // namespace
}  // namespace nook::playtest
