// One launch that plays the first level of every game: its memory and its speed.

#include "bench/figure.h"
#include "bench/measures.h"
#include "playtest/frame_meter.h"
#include "playtest/games.h"

namespace nook::playtest {
namespace {

void PlayRound(Driver& driver, const std::vector<Playable>& games) {
  for (const Playable& game : games) {
    driver.Load(kMainMenuScene);
    driver.Open(game.name);
    driver.Solve();
  }
}

}  // namespace

void MeasureMemory() {
  // Later rounds deal other questions, and the heap settles differently.
  constexpr double kSlackMegabytes = 1;
  Driver driver;
  driver.tick = [](Engine& engine, float seconds) { FrameMeter().Tick(engine, seconds, true); };
  const std::vector<Playable> games = ListGames(driver);
  const auto after_a_round = [&] {
    PlayRound(driver, games);
    return ResidentMegabytes();
  };
  const double first = after_a_round();
  Print({"Resident memory after every game", first, "MB", 80,
         fmt::format("{} games, won and drawn", games.size())});
  const double second = after_a_round();
  const double third = after_a_round();
  Print({"  growth over a second and third round", third - first, "MB", kSlackMegabytes,
         fmt::format("{:.1f}, {:.1f}, {:.1f} MB", first, second, third)});
}

void MeasurePlaytestSpeed() {
  Driver driver;
  const Stopwatch stopwatch;
  PlayRound(driver, ListGames(driver));
  const double played = driver.engine().real_time();
  Print({.what = "Playtest against real time",
         .value = played / stopwatch.seconds(),
         .unit = "x",
         .aim = 300,
         .remark = fmt::format("{:.0f} s of play, the bots' thinking included", played),
         .more_is_better = true});
}

}  // namespace nook::playtest
