// What frames cost: in a made-up busy scene, and on every screen of the real program.

#include <algorithm>
#include <map>

#include "bench/figure.h"
#include "bench/measures.h"
#include "core/catalogue/games_container.h"
#include "core/settings/navigation.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/widgets/label.h"
#include "engine/widgets/shapes.h"
#include "playtest/batch.h"
#include "playtest/bot.h"
#include "playtest/frame_meter.h"

namespace nook::playtest {
namespace {

using Frames = std::vector<FrameMeter::Frame>;
using FramesByName = std::map<std::string, Frames>;

constexpr Vec2 kWindow{1080, 1920};
// Both aims are in milliseconds.
constexpr double kFrameAim = 2;
constexpr double kLongestFrameAim = 33;

// A fresh launch, with nothing cached, that draws and times its frames.
struct TimedLaunch {
  explicit TimedLaunch(uint64_t seed = 1) : driver({.seed = seed, .size = kWindow}) {
    // The callback holds this, so the object must stay where it was constructed.
    driver.tick = [this](Engine& engine, float seconds) { meter.Tick(engine, seconds, true); };
  }

  void AddFramesTo(Frames& frames) {
    std::ranges::copy(meter.TakeFrames(), std::back_inserter(frames));
  }

  // Declared before driver and so destroyed after it, since the driver's callback uses it.
  FrameMeter meter;
  Driver driver;
};

struct Timings {
  FramesByName games;
  FramesByName other_screens;
};

// As a player does, each game is reached by way of the main menu.
void TimeGamesAndTours(const std::vector<std::string>& names, Timings& timings) {
  for (const Run& run : PlanRuns({.driver = {}, .names = names, .level = {}})) {
    // Only the first and last runs are timed, each in a launch of its own.
    if (!run.is_first && !run.is_last) continue;
    const bool is_game = Bot::Find(run.name) != nullptr;
    TimedLaunch launch(run.options.seed);
    if (is_game) {
      launch.driver.Start(kMainMenuScene);
      // Drops the frames of the main menu, so that they don't count towards the game.
      launch.meter.TakeFrames();
    }
    run.play(launch.driver);
    // Runs with the same name add to one list, so their percentiles are taken over all their
    // frames together. A name without a bot goes to the other screens.
    launch.AddFramesTo((is_game ? timings.games : timings.other_screens)[run.name]);
  }
}

// The first opening makes the score file, and the second reads it.
void TimeMainMenu(FramesByName& screens) {
  // Shared by both passes, since the second opening is a later launch only if it follows the first
  // on the same driver.
  TimedLaunch launch;
  for (const char* name : {"first main menu", "main menu of a later launch"}) {
    launch.driver.Start();
    launch.driver.UntilScene(kMainMenuScene);
    launch.driver.Wait(2);
    launch.AddFramesTo(screens[name]);
  }
}

void TimeLevelScreens(FramesByName& screens) {
  constexpr float kSettling = 2;
  TimedLaunch launch;
  Driver& driver = launch.driver;
  driver.Start(kMainMenuScene);
  launch.meter.TakeFrames();
  const GamesContainer& games = GamesContainer::Instance();
  for (int number = 0; number < Count(games.GamesList()); ++number) {
    if (games.GetGame(number).route) continue;
    // The game and the menu have to be chosen before the load, because the main menu scene is what
    // shows the level list. The frames of that load are timed as well.
    Navigation::ChooseGame(number);
    Navigation::SetSelectedMenu(Navigation::Menu::kSubLevelMenu);
    driver.Load(kMainMenuScene);
    driver.Wait(kSettling);
    driver.Get("Level1");
    // From (540, 1728) up to (540, 576), so that frames of a moving list are among those timed.
    driver.Drag(kWindow * Vec2{0.5f, 0.9f}, kWindow * Vec2{0.5f, 0.3f});
    driver.Wait(kSettling);
    launch.AddFramesTo(screens["levels of " + games.GetGame(number).name]);
  }
}

Timings TimeScreens(const std::vector<std::string>& names) {
  Timings timings;
  TimeGamesAndTours(names, timings);
  // Given names limit the timing to those runs. The main menu and the level lists are added only
  // when everything is timed.
  if (names.empty()) {
    TimeMainMenu(timings.other_screens);
    TimeLevelScreens(timings.other_screens);
  }
  return timings;
}

// Leaves out about the slowest hundredth, so a single hitch in a long run doesn't decide the
// figure.
double Usual(const Frames& frames) { return Percentile(frames, 99); }

// Takes its own copy, as it erases from it. Frames in which nothing was drawn would otherwise pull
// the percentile down and hide the cost of drawing.
double UsualDrawn(Frames frames) {
  std::erase_if(frames, [](const FrameMeter::Frame& frame) { return !frame.drawn; });
  return Usual(frames);
}

double Longest(const Frames& frames) { return Percentile(frames, 100); }

// Reduces each screen to one time with time_of and judges the slowest against the aim. There must
// be at least one screen, or times.at(0) throws.
void PrintWorst(std::string what, const FramesByName& screens,
                const std::function<double(const Frames&)>& time_of, double aim) {
  constexpr int kNamed = 3;
  std::vector<std::pair<double, std::string>> times;
  for (const auto& [name, frames] : screens) times.emplace_back(time_of(frames), name);
  // The time comes first in each pair, so this sorts from slowest to fastest, and names only
  // settle ties.
  std::ranges::sort(times, std::greater());
  std::vector<std::string> worst;
  for (int i = 0; i < std::min(kNamed, Count(times)); ++i) {
    worst.push_back(fmt::format("{} {:.1f}", times[i].second, times[i].first));
  }
  // Counts a time equal to the aim as a miss, which agrees with the verdict that Print gives when
  // less is better.
  const auto missed = std::ranges::count_if(times, [aim](auto& time) { return time.first >= aim; });
  Print({std::move(what), times.at(0).first, "ms", aim,
         fmt::format("{} of {} miss; worst: {}", missed, times.size(), Join(worst, ", "))});
}

}  // namespace

// 250 tiles, each a box and a label, of which 100 pulse.
void MeasureBusyFrame() {
  // The text of the figure below states these numbers: 250 tiles of two nodes make 500. Change
  // them together.
  constexpr int kTiles = 250;
  constexpr int kTweens = 100;
  constexpr int kFrames = 2000;
  TimedLaunch launch;
  Node& grid = launch.driver.Show(Layout::Grid(12, 6, {84, 84}));
  for (int i = 0; i < kTiles; ++i) {
    Box& tile = grid.Add<Box>(kWhite, 20);
    tile.Add<Label>(std::to_string(i), TextStyle{.size = 36, .color = kBlack});
    // The tweens loop for ever, so all 100 are still running in the last of the frames.
    if (i < kTweens) tile.ScaleTo(0.8f, 0.5f).Loops(kForever, Loop::kYoyo);
  }
  launch.driver.Step(kFrames);
  const Frames frames = launch.meter.TakeFrames();
  // Only the median is held to the aim of 1 ms; the 99th percentile is just a remark.
  Print({"Frame of 500 nodes and 100 tweens, median", Percentile(frames, 50), "ms", 1,
         fmt::format("99th percentile {:.2f}", Usual(frames))});
}

void MeasureFrames() {
  // All four figures come from the same timed frames, so the screens are played only once.
  const Timings timings = TimeScreens({});
  PrintWorst("Frame in a game, 99th percentile", timings.games, Usual, kFrameAim);
  PrintWorst("  of the drawn frames alone", timings.games, UsualDrawn, kFrameAim);
  PrintWorst("Longest frame in a game", timings.games, Longest, kLongestFrameAim);
  PrintWorst("Longest frame in menus and tours", timings.other_screens, Longest, kLongestFrameAim);
}

// Prints every screen without judging it against an aim, games first and by name within each
// group. An empty list of names times everything.
void ListFrames(const std::vector<std::string>& names) {
  const Timings timings = TimeScreens(names);
  fmt::print("{:>7} {:>7} {:>7} {:>9} {:>8}\n", "frames", "drawn", "99 %", "of drawn", "longest");
  for (const FramesByName* screens : {&timings.games, &timings.other_screens}) {
    for (const auto& [name, frames] : *screens) {
      fmt::print("{:7} {:7} {:7.2f} {:9.2f} {:8.1f}  {}\n", frames.size(),
                 std::ranges::count_if(frames, &FrameMeter::Frame::drawn), Usual(frames),
                 UsualDrawn(frames), Longest(frames), name);
    }
  }
}

}  // namespace nook::playtest
