// soak: tries hard to break the program. README.md in this folder describes it.

#include <chrono>
#include <thread>

#include "engine/base/strings.h"
#include "playtest/temporary_folder.h"
#include "soak/damage.h"
#include "soak/kills.h"
#include "soak/rampage.h"

namespace nook::soak {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kUsage[] = R"(usage: soak [--short] [--jobs N] [--seed N] [NAME...]

A NAME is "monkey", "kills" or "damage", or the beginning of a trial's name.
)";
constexpr int kUsageStatus = 2;

// Turns the command line into options. Bare words are kept as they stand and matched against no
// list here, so a mistyped name ends in a run with no trials.
Options ParseOptions(const std::vector<std::string>& words) {
  Options options;
  // hardware_concurrency may answer 0 when it cannot tell, and at least one job is needed.
  options.jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    const auto number = [&] {
      // Moves on to the next word and so uses it up. A missing word and one that is no number both
      // become 0, which the check below refuses along with a given 0 or less. `word` still refers
      // to the option itself, so the message names that.
      const int value = ++i < words.size() ? ParseInt(words[i]).value_or(0) : 0;
      Require(value > 0, "{} needs a whole number from 1 up", word);
      return value;
    };
    if (word == "--short") {
      options.brief = true;
    } else if (word == "--jobs") {
      options.jobs = number();
    } else if (word == "--seed") {
      options.seed = number();
    } else {
      Require(!word.starts_with("--"), "there is no option {}", word);
      options.wanted.push_back(word);
    }
  }
  return options;
}

std::string LooseMonkey(const Options& options) {
  RunTrials(MonkeyTrials(options), options);
  const Tally& tally = Tally::Shared();
  return fmt::format("{} events in {} visits, {} of them past a win; {} frames drawn",
                     tally.events.load(), tally.visits.load(), tally.wins.load(),
                     tally.frames_drawn.load());
}

std::string KillProgram(const Options& options) {
  // In real time the program mostly sleeps.
  Options crowded = options;
  // Only the running gets more jobs, 56 in place of 8 for example; the trials are made from the
  // options as given.
  crowded.jobs *= 7;
  RunTrials(KillTrials(options), crowded);
  const Tally& tally = Tally::Shared();
  return fmt::format("{}, {} of them within a save; {} settings and {} scores were due on disk",
                     tally.kills.load(), tally.kills_in_saves.load(), tally.changes_due.load(),
                     tally.scores_due.load());
}

std::string DoDamage(const Options& options) {
  // The traces hold paths inside this folder, so it must stay in scope until the damage trials
  // have run.
  const playtest::TemporaryFolder folder;
  const std::vector<Trace> traces = Survey(folder.path(), options);
  return fmt::format("{} cases", RunTrials(DamageTrials(traces, options), options));
}

void RunStage(const char* name, std::string (*stage)(const Options&), const Options& options) {
  const auto is_of_stage = [name](const std::string& wanted) { return wanted.starts_with(name); };
  // A wanted name picks the stage that it begins with: "kills 3" runs "kills", while "kil" runs
  // nothing.
  if (!options.wanted.empty() && std::ranges::none_of(options.wanted, is_of_stage)) return;
  const Clock::time_point start = Clock::now();
  const std::string summary = stage(options);
  const std::chrono::duration<float> taken = Clock::now() - start;
  fmt::print("{}: {} ({:.0f} s)\n", name, summary, taken.count());
}

int Main(const std::vector<std::string>& words) {
  try {
    const Options options = ParseOptions(words);
    RunStage("monkey", LooseMonkey, options);
    RunStage("kills", KillProgram, options);
    RunStage("damage", DoDamage, options);
  } catch (const std::exception& error) {
    // An exception that escapes from a stage ends here too, not only a bad command line, and skips
    // the stages after it.
    fmt::print(stderr, "soak: {}\n{}", error.what(), kUsage);
    return kUsageStatus;
  }
  const Tally& tally = Tally::Shared();
  fmt::print("{} passed, {} failed\n", tally.passed.load(), tally.failed.load());
  // A run in which nothing passed counts as failed, so a name that fits no trial gives status 1.
  return tally.passed > 0 && tally.failed == 0 ? 0 : 1;
}

}  // namespace
}  // namespace nook::soak

int main(int argc, char** argv) { return nook::soak::Main({argv + 1, argv + argc}); }
