#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "playtest/driver.h"

namespace nook::playtest {

/// What a sweep or a gallery covers.
struct BatchOptions {
  DriverOptions driver;
  /// Games and tours; none means all.
  std::vector<std::string> names;
  /// Only this level of each game.
  std::optional<int> level;
  /// A sweep audits every level, and not just the first and the last.
  bool audit_all = false;
  /// The sweep quits each level right after its winning input, and checks what was kept.
  bool quit_after_win = false;
  int jobs = 1;
};

/// One level played by its bot, or one tour.
struct Run {
  std::string name;
  /// Tells how to repeat it.
  std::string title;
  DriverOptions options;
  /// Of a game; a tour has none.
  int level = -1;
  bool is_first = true;
  bool is_last = true;
  std::function<void(Driver&)> play;
};

/// Throws a Failure for a name that is neither a game nor a tour.
std::vector<Run> PlanRuns(const BatchOptions& options);

/// Plays each run through `play`, on a fresh driver in a process of its own, so that a crash or a
/// hang costs that run alone. Prints each failure.
int CountPassingRuns(const std::vector<Run>& runs, int jobs,
                     const std::function<void(const Run&, Driver&)>& play);
/// The same, with a last line "N passed, N failed".
bool PlayRuns(const std::vector<Run>& runs, int jobs,
              const std::function<void(const Run&, Driver&)>& play);

}  // namespace nook::playtest
