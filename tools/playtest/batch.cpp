/*
 * Plans the runs of a sweep or gallery and plays each in a forked child, with up to `jobs`
 * children alive at a time. PlanRuns lists tours, then game levels; CountPassingRuns forks, and
 * its map from process id to Run lets CollectOne name the run that ended. A child's result comes
 * back as its exit status, since changes to its memory never reach the parent. The map points into
 * the caller's vector, which must stay unchanged until the last child is collected.
 */
#include "playtest/batch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>

#include "engine/base/lists.h"
#include "playtest/bot.h"
#include "playtest/games.h"
#include "playtest/temporary_folder.h"

namespace nook::playtest {
namespace {

constexpr unsigned kSecondsForARun = 300;
// The exit status of a run that has printed its own failure.
constexpr int kReportedFailure = 3;

void PlayLevel(Driver& driver, const std::string& name, int level) {
  driver.Open(name, level);
  driver.Solve();
  for (const char* moment : {"play", "end"}) {
    if (!Has(driver.checkpoints(), moment)) {
      driver.Fail(fmt::format("the bot never passed the checkpoint \"{}\"", moment));
    }
  }
}

// A requested level past the end is clamped: 15 in a game of 10 levels plays level 9. That single
// run is both first and last.
void PlanLevels(const Playable& game, const BatchOptions& options, std::vector<Run>& runs) {
  // A game without levels still gets a run, which fails.
  const int last = std::max(game.levels - 1, 0);
  const int from = options.level ? std::min(*options.level, last) : 0;
  const int to = options.level ? from : last;
  for (int level = from; level <= to; ++level) {
    DriverOptions driver = options.driver;
    // Level 3 with a base seed of 7 runs with seed 10, and the title shows this sum.
    driver.seed += level;
    // The lambda copies the name because `game` lives only while the games are being listed.
    runs.push_back(
        {.name = game.name,
         .title = fmt::format("open \"{}\" {} (--seed {})", game.name, level, driver.seed),
         .options = driver,
         .level = level,
         .is_first = level == from,
         .is_last = level == to,
         .play = [name = game.name, level](Driver& on) { PlayLevel(on, name, level); }});
  }
}

void PrintFailure(const Run& run, std::string_view why) {
  fmt::print("FAILED {}: {}\n", run.title, why);
  // The child leaves through _exit, which does not flush stdio, so an unflushed message would be
  // lost.
  std::fflush(stdout);
}

// Returns the child's exit status. Quit stands inside the try, so an exception while quitting
// fails the run too.
int PlayOne(const Run& run, const std::string& user_folder,
            const std::function<void(const Run&, Driver&)>& play) {
  try {
    DriverOptions options = run.options;
    options.user_folder = user_folder;
    Driver driver(options);
    play(run, driver);
    driver.Quit();
    return 0;
  } catch (const std::exception& error) {
    PrintFailure(run, error.what());
    return kReportedFailure;
  }
}

// Waits for one of the running processes, and tells whether its run passed.
bool CollectOne(std::map<pid_t, const Run*>& running) {
  int status = 0;
  // Needs a running child, and the map must know every child of this process: an unknown id would
  // yield an empty node with no Run in it.
  const Run& run = *running.extract(wait(&status)).mapped();
  if (WIFSIGNALED(status)) {
    PrintFailure(run, WTERMSIG(status) == SIGALRM ? "it hangs" : strsignal(WTERMSIG(status)));
  } else if (status != 0 && WEXITSTATUS(status) != kReportedFailure) {
    // Status 3 is left out here because the child has already printed why it failed.
    PrintFailure(run, fmt::format("exit status {}", WEXITSTATUS(status)));
  }
  return status == 0;
}

}  // namespace

std::vector<Run> PlanRuns(const BatchOptions& options) {
  const auto is_wanted = [&](const std::string& name) {
    return options.names.empty() || Has(options.names, name);
  };
  std::vector<Run> runs;
  for (const Tour* tour : Tour::All()) {
    if (!is_wanted(tour->name)) continue;
    runs.push_back({.name = tour->name,
                    .title = fmt::format("tour \"{}\"", tour->name),
                    .options = options.driver,
                    .play = tour->walk});
  }
  Driver driver;
  for (const Playable& game : ListGames(driver)) {
    if (is_wanted(game.name)) PlanLevels(game, options, runs);
  }
  for (const std::string& name : options.names) {
    // Checked last, when both tours and games had their chance to match the name.
    if (std::ranges::count(runs, name, &Run::name) == 0) {
      throw Failure(fmt::format("there is no game or tour \"{}\"", name));
    }
  }
  return runs;
}

int CountPassingRuns(const std::vector<Run>& runs, int jobs,
                     const std::function<void(const Run&, Driver&)>& play) {
  const TemporaryFolder user_folders;
  std::map<pid_t, const Run*> running;
  int passed = 0;
  // Text still buffered at the fork would be copied into the child and could be printed twice.
  std::fflush(stdout);
  for (const Run& run : runs) {
    // At the limit, one child must end before the next starts. `jobs` must be at least 1, or this
    // would wait with no child running.
    if (Count(running) >= jobs && CollectOne(running)) ++passed;
    const pid_t child = fork();
    if (child < 0) throw Failure("cannot start a process");
    if (child == 0) {
      alarm(kSecondsForARun);
      // _exit skips destructors, so the child leaves `user_folders` to the parent. Run 0 gets the
      // subfolder "0", run 1 the subfolder "1".
      _exit(PlayOne(run, fmt::format("{}/{}", user_folders.path(), &run - runs.data()), play));
    }
    running[child] = &run;
  }
  while (!running.empty()) passed += CollectOne(running) ? 1 : 0;
  return passed;
}

bool PlayRuns(const std::vector<Run>& runs, int jobs,
              const std::function<void(const Run&, Driver&)>& play) {
  const int passed = CountPassingRuns(runs, jobs, play);
  fmt::print("{} passed, {} failed\n", passed, Count(runs) - passed);
  return passed == Count(runs);
}

}  // namespace nook::playtest
