// One launch that plays the first level of every game: its memory and its speed.

#include <malloc.h>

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

struct Memory {
  double resident = ResidentMegabytes();
  /// Unlike the resident size, this leaves out freed blocks, such as the bots' scratch lists.
  double allocated = static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / (1 << 20);
};

void PrintGrowth(std::string what, const Memory& before, const Memory& after) {
  // Each round deals other questions, so the caches never hold quite the same.
  constexpr double kSlackMegabytes = 1;
  Print({std::move(what), after.resident - before.resident, "MB", kSlackMegabytes,
         fmt::format("to {:.1f} MB; allocated blocks {:+.2f} MB", after.resident,
                     after.allocated - before.allocated)});
}

}  // namespace

void MeasureMemory() {
  Driver driver;
  driver.tick = [](Engine& engine, float seconds) { FrameMeter().Tick(engine, seconds, true); };
  const std::vector<Playable> games = ListGames(driver);
  const auto after_a_round = [&] {
    PlayRound(driver, games);
    return Memory();
  };
  const Memory first = after_a_round();
  Print({"Resident memory after every game", first.resident, "MB", 80,
         fmt::format("{} games, won and drawn", games.size())});
  const Memory second = after_a_round();
  PrintGrowth("  growth in a second round", first, second);
  PrintGrowth("  growth in a third round", second, after_a_round());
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
