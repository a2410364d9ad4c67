/*
 * Runs named trials as playtest runs under limits on processor time and memory, and counts how
 * many pass. RunTrials picks the wanted trials, gives each a seed of its own, and hands them to
 * the batch with the steps around a play: start the watch, play, quit, delete the folder, look for
 * leaks. The totals go into one Tally in shared memory.
 */
#include "soak/trial.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <new>

#include "engine/base/lists.h"
#include "playtest/batch.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

// With these a failed assertion and a hang show where they happened.
extern "C" const char* __asan_default_options() {
  return "handle_abort=1:max_allocation_size_mb=1024:quarantine_size_mb=64:malloc_context_size=6";
}
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
#endif

namespace nook::soak {
namespace {

// Of the processor, so that a busy machine makes no hang.
constexpr long kMostSeconds = 90;
constexpr long kMostKilobytes = 1'200'000;
constexpr timeval kWatchPeriod{.tv_sec = 0, .tv_usec = 200'000};

void AbortIf(bool exceeded, std::string_view why) {
  if (!exceeded) return;
  // This runs in a signal handler, where write is allowed but buffered output is not.
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, why.data(), why.size());
  std::abort();
}

// The memory figure is a peak, so memory that was freed again still counts. Only whole seconds are
// compared, so a limit of 90 trips at 91.
void CheckLimits(int /*signal*/) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  AbortIf(usage.ru_utime.tv_sec > kMostSeconds, "the trial hangs\n");
  AbortIf(usage.ru_maxrss > kMostKilobytes, "the trial eats memory\n");
}

void WatchLimits() {
  std::signal(SIGVTALRM, CheckLimits);
  const itimerval timer{.it_interval = kWatchPeriod, .it_value = kWatchPeriod};
  setitimer(ITIMER_VIRTUAL, &timer, nullptr);
}

void CheckLeaks() {
#ifdef __SANITIZE_ADDRESS__
  if (__lsan_do_recoverable_leak_check() != 0) throw Failure("it leaks memory");
#endif
}

bool IsWanted(const Trial& trial, const Options& options) {
  const auto begins_name = [&](const std::string& start) { return trial.name.starts_with(start); };
  return options.wanted.empty() || std::ranges::any_of(options.wanted, begins_name);
}

playtest::Run RunOf(const Trial& trial, uint64_t seed) {
  // The name is mixed in so that a trial plays the same whichever others are selected. The lambda
  // keeps a reference to the trial, which must outlive the run.
  const uint64_t own_seed = seed + std::hash<std::string>()(trial.name);
  return {.name = trial.name,
          .title = fmt::format("soak --seed {} '{}'", seed, trial.name),
          .options = {.seed = own_seed},
          .play = [&trial, own_seed](Driver& driver) {
            Random random(~own_seed);
            trial.attempt(driver, random);
          }};
}

}  // namespace

Tally& Tally::Shared() {
  static Tally* const tally =
      new (mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
          Tally();
  return *tally;
}

int RunTrials(const std::vector<Trial>& trials, const Options& options) {
  // The mapping has to exist before the trials' processes start, or each would make its own and
  // its counts would be lost.
  Tally& tally = Tally::Shared();
  std::vector<playtest::Run> runs;
  for (const Trial& trial : trials) {
    if (IsWanted(trial, options)) runs.push_back(RunOf(trial, options.seed));
  }
  const int passed =
      playtest::CountPassingRuns(runs, options.jobs, [](const playtest::Run& run, Driver& driver) {
        WatchLimits();
        run.play(driver);
        driver.Quit();
        std::filesystem::remove_all(driver.user_folder());
        CheckLeaks();
      });
  tally.passed += passed;
  // Failures are found by subtraction, since a process that crashed cannot count itself.
  tally.failed += Count(runs) - passed;
  return Count(runs);
}

void WriteFile(const std::string& path, const std::string& text) {
  if (!(std::ofstream(path, std::ios::binary) << text)) throw Failure("cannot write " + path);
}

}  // namespace nook::soak
