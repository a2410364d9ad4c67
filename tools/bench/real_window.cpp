// The real program in a real window: how soon it shows, and what it costs while left alone.

#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "bench/figure.h"
#include "bench/measures.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "playtest/driver.h"
#include "playtest/temporary_folder.h"

namespace nook::playtest {
namespace {

using Command = std::vector<std::string>;

std::string BesideThisProgram(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

// A running program with the frame probe in it. It is killed with its scope. `environment` holds
// "NAME=value" texts, as for the probe.
class Watched {
 public:
  explicit Watched(Command command, Command environment = {}) {
    int ends[2];
    process_ = pipe(ends) == 0 ? fork() : -1;
    if (process_ < 0) throw Failure("cannot start " + command[0]);
    if (process_ == 0) Become(std::move(command), std::move(environment), ends[1]);
    close(ends[1]);
    frames_ = ends[0];
  }
  Watched(const Watched&) = delete;
  Watched& operator=(const Watched&) = delete;
  ~Watched() {
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    close(frames_);
  }

  void AwaitFirstFrame() const {
    char mark = 0;
    if (read(frames_, &mark, 1) != 1) throw Failure("a program ended without showing a frame");
  }

  /// Since the first.
  int FramesShown() const {
    int marks = 0;
    ioctl(frames_, FIONREAD, &marks);
    return marks;
  }

  /// Of all its threads.
  double ProcessorSeconds() const {
    clockid_t clock{};
    timespec time{};
    if (waitpid(process_, nullptr, WNOHANG) != 0 || clock_getcpuclockid(process_, &clock) != 0 ||
        clock_gettime(clock, &time) != 0) {
      throw Failure("the game is not running");
    }
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
  }

 private:
  [[noreturn]] static void Become(Command command, Command environment, int output) {
    for (std::string& setting : environment) putenv(setting.data());
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    dup2(output, STDOUT_FILENO);
    setenv("LD_PRELOAD", BesideThisProgram("frame_probe.so").c_str(), 1);
    // So that the mixer runs, and is counted, on a machine without a sound card too.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    execv(BesideThisProgram(command[0]).c_str(), arguments.data());
    _exit(1);
  }

  pid_t process_ = 0;
  int frames_ = -1;
};

double MillisecondsToFirstFrame(const Command& command) {
  const Stopwatch stopwatch;
  const Watched program(command);
  program.AwaitFirstFrame();
  return stopwatch.seconds() * 1000;
}

// What a program costs while it runs on its own.
struct Cost {
  double share = 0;  // Of a core, all threads.
  double frames_a_second = 0;
};

Cost Watch(const Watched& program, std::chrono::seconds settling, std::chrono::seconds watching) {
  std::this_thread::sleep_for(settling);
  const int frames_before = program.FramesShown();
  const double seconds_before = program.ProcessorSeconds();
  std::this_thread::sleep_for(watching);
  const double seconds = static_cast<double>(watching.count());
  return {(program.ProcessorSeconds() - seconds_before) / seconds,
          (program.FramesShown() - frames_before) / seconds};
}

// The size of the game's window on this display, from a first frame of it.
Vec2 WindowSize() {
  const TemporaryFolder folder;
  const Watched game({"mindnook", "--data", folder.path()},
                     {"FRAME_PROBE_FOLDER=" + folder.path()});
  game.AwaitFirstFrame();
  int width = 0;
  int height = 0;
  std::ifstream(folder.path() + "/size") >> width >> height;
  if (width <= 0 || height <= 0) throw Failure("the game's window has no size");
  return {width, height};
}

// A screen of the real program: the driver gets there first, in the same folder and size, and
// stores the scene in which the program then starts.
struct Screen {
  std::string what;
  std::function<void(Driver&)> open;
  /// Where the probe taps or drags, in canvas units, and when.
  std::function<std::string(Driver&)> touches = [](Driver&) { return std::string(); };
};

// The text for FRAME_PROBE_TAPS that touches `node` at that second.
std::string TapAt(Driver& driver, int second, const Node& node) {
  const Vec2 pixels = driver.engine().CanvasToPixels().Apply(node.WorldRect().centre());
  return fmt::format("{}:{},{};", second, std::lround(pixels.x), std::lround(pixels.y));
}

struct Launch {
  Command command;
  Command environment;
};

Launch Prepare(const Screen& screen, const std::string& folder, Vec2 size) {
  Driver driver({.user_folder = folder, .size = size});
  screen.open(driver);
  const std::string taps = screen.touches(driver);
  const std::string scene = driver.scene();
  driver.Quit();
  const std::string config = folder + "/config.json";
  std::ofstream(config) << Json::Object({{"firstScene", scene}}).Dump();
  return {{"mindnook", "--data", folder, "--config", config}, {"FRAME_PROBE_TAPS=" + taps}};
}

std::vector<Screen> ScreensWhereLittleMoves() {
  const auto open = [](const char* game) {
    return [game](Driver& driver) {
      driver.Open(game, 0);
      driver.Wait(2);
    };
  };
  return {
      {"FRANTIC TALLY's hand", open("FRANTIC TALLY")},
      {"TRIVIA's question and timer bar", open("TRIVIA"),
       [](Driver& driver) { return TapAt(driver, 3, driver.Await("Start")); }},
      {"LINE PUZZLES' hand", [](Driver& driver) { driver.Start("OneLine"); },
       [](Driver& driver) {
         std::string taps = TapAt(driver, 2, driver.Await("ModeBeginner"));
         driver.TapWhenReady("ModeBeginner");
         return taps + TapAt(driver, 4, driver.Await("Level1"));
       }},
  };
}

// The main menu, scrolled up and down by a drag each second: every pixel moves.
Screen ScrolledMenu() {
  constexpr int kFirstDrag = 4;
  constexpr int kLastDrag = 30;
  return {"Main menu, scrolled", [](Driver& driver) { driver.Start(kMainMenuScene); },
          [](Driver& driver) {
            // The offer that lies over the menu differs from launch to launch.
            std::string taps = "2:back;";
            const Vec2 size = driver.engine().window_size();
            const auto y = [&](float share) { return std::lround(size.y * share); };
            const long x = std::lround(size.x / 2);
            for (int second = kFirstDrag; second <= kLastDrag; ++second) {
              const bool up = second % 2 == 0;
              taps += fmt::format("{}:{},{}>{},{};", second, x, y(up ? 0.8f : 0.3f), x,
                                  y(up ? 0.3f : 0.8f));
            }
            return taps;
          }};
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

}  // namespace

// In turns, so that whatever else the machine does falls on both alike.
void MeasureStart() {
  constexpr int kTries = 15;
  const TemporaryFolder folder;
  std::vector<double> empty;
  std::vector<double> game;
  for (int i = 0; i < kTries; ++i) {
    empty.push_back(MillisecondsToFirstFrame({"empty_window"}));
    game.push_back(MillisecondsToFirstFrame({"mindnook", "--data", folder.path()}));
  }
  Print({"First frame, beyond an empty SDL window", Median(game) - Median(empty), "ms", 50,
         fmt::format("{:.0f} against {:.0f}, medians of {}", Median(game), Median(empty), kTries)});
}

void MeasureStillScreen() {
  constexpr std::chrono::seconds kSettling{5};
  constexpr std::chrono::seconds kWatching{5};
  const TemporaryFolder folder;
  const std::string config = folder.path() + "/config.json";
  std::ofstream(config) << Json::Object({{"firstScene", kMainMenuScene}}).Dump();
  const Watched game({"mindnook", "--data", folder.path(), "--config", config});
  game.AwaitFirstFrame();
  std::this_thread::sleep_for(kSettling);
  const int frames_before = game.FramesShown();
  const double seconds_before = game.ProcessorSeconds();
  std::this_thread::sleep_for(kWatching);
  const double share = (game.ProcessorSeconds() - seconds_before) / kWatching.count();
  const int frames = game.FramesShown() - frames_before;
  Print({"Still main menu, share of a core", share * 100, "%", 1, "all threads, sound included"});
  Print({"  frames drawn", static_cast<double>(frames), "", 1,
         fmt::format("in {} s", kWatching.count())});
}

// Each beside an empty window redrawn as often, in turns, so that the machine weighs on both alike.
void MeasureMovingScreens() {
  constexpr std::chrono::seconds kSettling{8};
  constexpr std::chrono::seconds kWatching{10};
  constexpr double kAim = 2;
  const Vec2 size = WindowSize();
  for (const Screen& screen : ScreensWhereLittleMoves()) {
    const TemporaryFolder folder;
    const auto [command, environment] = Prepare(screen, folder.path(), size);
    const Watched game(command, environment);
    game.AwaitFirstFrame();
    const Cost cost = Watch(game, kSettling, kWatching);
    const Watched empty({"empty_window", fmt::format("{}", size.x), fmt::format("{}", size.y),
                         fmt::format("{:.1f}", cost.frames_a_second)});
    empty.AwaitFirstFrame();
    const Cost yardstick = Watch(empty, std::chrono::seconds(2), kWatching);
    Print({screen.what + ", beside an empty window", cost.share / yardstick.share, "x", kAim,
           fmt::format("{:.0f} % against {:.0f} % of a core, {:.0f} against {:.0f} frames a "
                       "second, {:.0f} x {:.0f}",
                       cost.share * 100, yardstick.share * 100, cost.frames_a_second,
                       yardstick.frames_a_second, size.x, size.y)});
  }
}

// Where every pixel changes, the cost of a frame must not grow, nor its rate fall.
void MeasureFullMotion() {
  constexpr std::chrono::seconds kSettling{6};
  constexpr std::chrono::seconds kWatching{10};
  constexpr double kLeastRate = 55;
  constexpr double kMostMilliseconds = 30;
  const Vec2 size = WindowSize();
  const TemporaryFolder folder;
  const Screen screen = ScrolledMenu();
  const auto [command, environment] = Prepare(screen, folder.path(), size);
  const Watched game(command, environment);
  game.AwaitFirstFrame();
  const Cost cost = Watch(game, kSettling, kWatching);
  Print({screen.what + ", frames a second", cost.frames_a_second, "", kLeastRate,
         fmt::format("{:.0f} x {:.0f}", size.x, size.y), true});
  Print({"  processor time a frame", cost.share * 1000 / std::max(cost.frames_a_second, 1.0), "ms",
         kMostMilliseconds, "all threads"});
}

}  // namespace nook::playtest
