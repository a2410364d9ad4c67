// bench: prints the figures for speed beside their goals. The last two need a display.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/widgets/label.h"
#include "engine/widgets/shapes.h"
#include "playtest/driver.h"
#include "playtest/frame_meter.h"
#include "playtest/games.h"
#include "playtest/temporary_folder.h"

namespace nook::playtest {
namespace {

using Clock = std::chrono::steady_clock;
using Command = std::vector<std::string>;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void PrintFigure(std::string_view what, const std::string& figure, std::string_view goal) {
  fmt::print("{:<34} {:<42} goal: {}\n", what, figure, goal);
}

std::string BesideThisProgram(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

pid_t Launch(Command command, const std::string& preload = "") {
  const pid_t child = fork();
  if (child < 0) throw Failure("cannot start " + command[0]);
  if (child > 0) return child;
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  setenv("LD_PRELOAD", preload.c_str(), 1);
  execv(arguments[0], arguments.data());
  _exit(1);
}

void AwaitSuccess(pid_t child) {
  int status = 0;
  if (waitpid(child, &status, 0) != child || status != 0) throw Failure("a program failed to run");
}

// 250 tiles, each a box and a label, of which 100 pulse.
void MeasureBusyFrame() {
  constexpr int kTiles = 250;
  constexpr int kTweens = 100;
  constexpr int kFrames = 2000;
  Driver driver({.size = {1080, 1920}});
  Node& grid = driver.Show(Layout::Grid(12, 6, {84, 84}));
  for (int i = 0; i < kTiles; ++i) {
    Box& tile = grid.Add<Box>(kWhite, 20);
    tile.Add<Label>(std::to_string(i), TextStyle{.size = 36, .color = kBlack});
    if (i < kTweens) tile.ScaleTo(0.8f, 0.5f).Loops(kForever, Loop::kYoyo);
  }
  FrameMeter meter;
  driver.tick = [&](Engine& engine, float seconds) { meter.Tick(engine, seconds, true); };
  driver.Wait(1);
  meter.Report();
  const double start = ThreadMilliseconds();
  driver.Step(kFrames);
  const double mean = (ThreadMilliseconds() - start) / kFrames;
  PrintFigure("Frame of 500 nodes, 100 tweens",
              fmt::format("{:.2f} ms (99th percentile {:.2f} ms)", mean,
                          meter.Report().Get<double>("cpu_p99_ms")),
              "under 1 ms");
}

// The first level of every game, with the bots' thinking and the loading of data counted in.
void MeasurePlaytestSpeed() {
  Driver driver;
  const std::vector<Playable> games = ListGames(driver);
  const Clock::time_point start = Clock::now();
  for (const Playable& game : games) {
    driver.Open(game.name);
    driver.Solve();
  }
  PrintFigure(
      fmt::format("Playtest through {} games", games.size()),
      fmt::format("{:.0f} times real time", driver.engine().real_time() / SecondsSince(start)),
      "at least 300");
}

double MillisecondsToFirstFrame(const Command& command) {
  constexpr int kTries = 9;
  std::vector<double> times;
  for (int i = 0; i < kTries; ++i) {
    const Clock::time_point start = Clock::now();
    AwaitSuccess(Launch(command, BesideThisProgram("first_frame_probe.so")));
    times.push_back(SecondsSince(start) * 1000);
  }
  std::ranges::sort(times);
  return times[kTries / 2];
}

void MeasureStart() {
  const TemporaryFolder folder;
  const double empty = MillisecondsToFirstFrame({BesideThisProgram("empty_window")});
  const double game =
      MillisecondsToFirstFrame({BesideThisProgram("mindnook"), "--data", folder.path()});
  PrintFigure("First frame", fmt::format("{:.0f} ms (an empty window: {:.0f} ms)", game, empty),
              "within 50 ms of it");
}

double ProcessorSecondsOf(pid_t process) {
  clockid_t clock{};
  timespec time{};
  if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) {
    throw Failure("cannot read the game's processor time");
  }
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

void MeasureStillScreen() {
  constexpr std::chrono::seconds kSettling{4};
  constexpr std::chrono::seconds kWatching{5};
  const TemporaryFolder folder;
  const std::string config = folder.path() + "/config.json";
  std::ofstream(config) << Json::Object({{"firstScene", kMainMenuScene}}).Dump();
  const pid_t game =
      Launch({BesideThisProgram("mindnook"), "--data", folder.path(), "--config", config});
  std::this_thread::sleep_for(kSettling);
  const double before = ProcessorSecondsOf(game);
  std::this_thread::sleep_for(kWatching);
  const double share = (ProcessorSecondsOf(game) - before) / kWatching.count();
  kill(game, SIGTERM);
  AwaitSuccess(game);
  PrintFigure("Main menu, left alone", fmt::format("{:.2f} % of a core", share * 100), "under 1 %");
}

}  // namespace
}  // namespace nook::playtest

int main() {
  using namespace nook::playtest;
  int status = 0;
  for (const auto measure :
       {MeasureBusyFrame, MeasurePlaytestSpeed, MeasureStart, MeasureStillScreen}) {
    try {
      measure();
    } catch (const std::exception& error) {
      fmt::print(stderr, "bench: {}\n", error.what());
      status = 1;
    }
  }
  return status;
}
