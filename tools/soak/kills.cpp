#include "soak/kills.h"

#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <set>

#include "core/catalogue/game_names.h"
#include "core/score/user_score_data_base.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "soak/places.h"
#include "soak/progress.h"
#include "soak/real_program.h"

namespace nook::soak {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 100;
constexpr int kPlayersInBrief = 4;
constexpr int kKillsForPlayer = 5;
constexpr float kLongestLife = 9;
constexpr float kGraceSeconds = 1;
// A save is six operations: a write and the two sides of a rename, for the file and its spare.
constexpr int kMostOperations = 6;
// What is beyond this between two lines of the log is a busy machine's doing, and does not count.
constexpr float kLongestGap = 0.25f;
constexpr int kLeastFramesLeft = 380;
constexpr int kMostFramesLeft = 520;
constexpr std::string_view kStoredMark = "debug: Stored ";

struct Change {
  float time;
  std::string key;
  std::string value;
};

/// One run of the program, as its log tells it.
struct Life {
  float seconds = 0;
  std::vector<Change> changes;
  std::vector<std::string> complaints;
  bool signalled = false;
  int status = 0;

  void Note(const std::string& line) {
    if (line.starts_with(kStoredMark)) {
      const Json entry = Json::Parse("{" + line.substr(kStoredMark.size()) + "}");
      changes.push_back({seconds, entry.members()[0].first, entry.members()[0].second.Dump()});
    } else if (line != "frame" && !line.starts_with("debug: ") && !line.starts_with("info: ")) {
      complaints.push_back(line);
    }
  }
};

struct Fate {
  /// From the first frame to the signal.
  float seconds;
  int signal;
  /// The finger's seed and the operation of a save at which it kills; 0 for neither.
  int taps = 0;
  int fatal_operation = 0;
};

Life Live(const std::string& folder, const std::string& scene, const Fate& fate) {
  const std::string config = folder + "/config.json";
  WriteFile(config, Json::Object({{"firstScene", scene}}).Dump());
  RealProgram program({BuildFolder() + "/mindnook", "--data", folder, "--config", config},
                      {"MINDNOOK_LOG=debug", "LD_PRELOAD=" + BuildFolder() + "/soak_finger.so",
                       "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0",
                       fmt::format("SOAK_SEED={}", fate.taps),
                       fmt::format("SOAK_KILL_AT={}", fate.fatal_operation)});
  Life life;
  std::optional<Clock::time_point> last_line;
  while (const std::optional<std::string> line = program.ReadLine()) {
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> gap = now - last_line.value_or(now);
    life.seconds += std::min(gap.count(), kLongestGap);
    if (last_line || *line == "frame") last_line = now;
    life.Note(*line);
    if (life.seconds > fate.seconds && !std::exchange(life.signalled, true)) {
      program.Signal(fate.signal);
    }
  }
  life.status = program.Finish();
  if (!life.complaints.empty()) throw Failure("the program said:\n" + Join(life.complaints, "\n"));
  return life;
}

// Each key may hold what it held a second before the end, or anything that it was given since.
void CheckKept(const Progress& before, const Life& life, Progress after) {
  std::map<std::string, std::set<std::string>> allowed;
  for (const auto& [key, value] : before) allowed[key] = {value};
  for (const Change& change : life.changes) {
    std::set<std::string>& values =
        allowed.try_emplace(change.key, std::set<std::string>{"null"}).first->second;
    const bool is_score = change.key.starts_with(kScorePrefix);
    if (change.time < life.seconds - kGraceSeconds) {
      values.clear();
      ++(is_score ? Tally::Shared().scores_due : Tally::Shared().changes_due);
    }
    values.insert(is_score && ParseFloat(change.value) == 0.0f ? "null" : change.value);
  }
  for (const auto& [key, values] : allowed) {
    const std::string& found = after.try_emplace(key, "null").first->second;
    if (values.contains(found)) continue;
    throw Failure(fmt::format("killed after {:.2f} s, \"{}\" is {} and not {}", life.seconds, key,
                              found, Join({values.begin(), values.end()}, " or ")));
  }
}

void Kill(const std::string& folder, const std::string& scene, Random& random) {
  const Progress before = ReadProgress(folder);
  const bool in_save = random.Chance(0.4f);
  const Life life = Live(folder, scene,
                         {.seconds = in_save ? kLongestLife : random.Range(0.0f, kLongestLife),
                          .signal = SIGKILL,
                          .taps = random.Range(1, 1'000'000),
                          .fatal_operation = in_save ? random.Range(1, kMostOperations + 1) : 0});
  if (!WIFSIGNALED(life.status) || WTERMSIG(life.status) != SIGKILL) {
    throw Failure(fmt::format("the program ended by itself, with status {}", life.status));
  }
  ++Tally::Shared().kills;
  if (!life.signalled) ++Tally::Shared().kills_in_saves;
  CheckKept(before, life, ReadProgress(folder));
}

// Has the bot stop shortly before its win, from where blind taps can end the level and score. Gives
// the scene in which to go on.
std::string PlayAlmostAll(Driver& driver, Random& random, const Place& place) {
  const int level = random.Range(0, place.levels);
  place.Enter(driver, level);
  place.Lead(driver, kToTheEnd);
  const int frames = static_cast<int>(driver.engine().frame());
  Reinstall(driver);
  // An old score, which no kill may cost.
  driver.engine().Service<UserScoreDataBase>().UpdateScore(game_names::kTrivia, 1, 1);
  place.Enter(driver, level);
  std::string scene = driver.scene();
  place.Lead(driver, frames - random.Range(kLeastFramesLeft, kMostFramesLeft));
  driver.Quit();
  return scene;
}

void KillRepeatedly(Driver& driver, Random& random, const Place& place) {
  const std::string scene = PlayAlmostAll(driver, random, place);
  for (int kill = 0; kill < kKillsForPlayer; ++kill) {
    Kill(driver.user_folder(), random.Chance(0.8f) ? scene : kMainMenuScene, random);
  }
  const Life last = Live(driver.user_folder(), kMainMenuScene, {.seconds = 0, .signal = SIGTERM});
  if (last.status != 0) throw Failure(fmt::format("the last start gave status {}", last.status));
}

}  // namespace

std::vector<Trial> KillTrials(const Options& options) {
  std::vector<Place> places = AllPlaces();
  std::erase_if(places, [](const Place& place) { return place.kind != Place::Kind::kGame; });
  std::vector<Trial> trials;
  for (int player = 0; player < (options.brief ? kPlayersInBrief : kPlayers); ++player) {
    const Place& place = places[player % Count(places)];
    trials.push_back(
        {fmt::format("kills {} in {}", player + 1, place.name),
         [place](Driver& driver, Random& random) { KillRepeatedly(driver, random, place); }});
  }
  return trials;
}

}  // namespace nook::soak
