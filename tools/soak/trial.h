#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "playtest/driver.h"

namespace nook::soak {

using playtest::Driver;
using playtest::Failure;

struct Options {
  uint64_t seed = 1;
  int jobs = 1;
  /// A sample of the whole, for CI.
  bool brief = false;
  /// Only the trials whose names begin with one of these; none means all.
  std::vector<std::string> wanted;
};

/// One attempt to break the program. Its name and the seed decide all its random choices.
struct Trial {
  std::string name;
  std::function<void(Driver&, Random&)> attempt;
};

/// What the trials did between them. It lies in memory that all their processes share.
struct Tally {
  static Tally& Shared();

  std::atomic<int> passed;
  std::atomic<int> failed;

  std::atomic<int> events;
  std::atomic<int> visits;
  std::atomic<int> wins;
  std::atomic<int> frames_drawn;

  std::atomic<int> kills;
  std::atomic<int> kills_in_saves;
  std::atomic<int> changes_due;
  std::atomic<int> scores_due;
};

/// Runs each wanted trial in a process of its own, and gives their number. Besides throwing, one
/// fails by crashing, hanging, eating memory, or drawing a sanitizer's report, leaks included.
int RunTrials(const std::vector<Trial>& trials, const Options& options);

/// Replaces a file's content, past the program's own careful saving.
void WriteFile(const std::string& path, const std::string& text);

}  // namespace nook::soak
