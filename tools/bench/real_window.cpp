// The real program in a real window: how soon it shows, and what it costs while left alone.

#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "bench/figure.h"
#include "bench/measures.h"
#include "playtest/driver.h"
#include "playtest/temporary_folder.h"

namespace nook::playtest {
namespace {

using Command = std::vector<std::string>;

std::string BesideThisProgram(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

// A running program with the frame probe in it. It is killed with its scope.
class Watched {
 public:
  explicit Watched(Command command) {
    int ends[2];
    process_ = pipe(ends) == 0 ? fork() : -1;
    if (process_ < 0) throw Failure("cannot start " + command[0]);
    if (process_ == 0) Become(std::move(command), ends[1]);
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
  [[noreturn]] static void Become(Command command, int output) {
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

}  // namespace nook::playtest
