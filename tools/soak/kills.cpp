#include "soak/kills.h"

#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <set>

#include "core/catalogue/game_names.h"
#include "core/score/user_score_data_base.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "playtest/quit_after_win.h"
#include "playtest/temporary_folder.h"
#include "soak/places.h"
#include "soak/progress.h"
#include "soak/real_program.h"

namespace nook::soak {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 100;
constexpr int kPlayersInBrief = 4;
constexpr int kKillsForPlayer = 5;
// How long after its win a player may live.
constexpr float kLongestLife = 9;
// A player that has not won by then will not.
constexpr float kLongestPlay = 30;
constexpr float kGraceSeconds = 1;
// Half the kills that aim at no save come this soon after the grace, when the new best score of the
// win is due on disk if the game kept it at the winning input.
constexpr float kSoonAfterGrace = 0.5f;
// A save is six operations: a write and the two sides of a rename, for the file and its spare.
constexpr int kMostOperations = 6;
// What is beyond this between two lines of the log is a busy machine's doing, and does not count.
constexpr float kLongestGap = 0.25f;
constexpr std::string_view kStoredMark = "debug: Stored ";
// The player's own lines.
constexpr std::string_view kWonMark = "won";
constexpr std::string_view kFrameMark = "frame";

struct Change {
  float time;
  std::string key;
  std::string value;
};

/// One run of the program, as its log tells it.
struct Life {
  float seconds = 0;
  std::optional<float> won_at;
  std::vector<Change> changes;
  std::vector<std::string> complaints;
  bool signalled = false;
  int status = 0;

  void Note(const std::string& line) {
    if (line.starts_with(kStoredMark)) {
      const Json entry = Json::Parse("{" + line.substr(kStoredMark.size()) + "}");
      changes.push_back({seconds, entry.members()[0].first, entry.members()[0].second.Dump()});
    } else if (line == kWonMark) {
      won_at = seconds;
    } else if (line != kFrameMark && !line.starts_with("debug: ") && !line.starts_with("info: ")) {
      complaints.push_back(line);
    }
  }
};

struct Fate {
  /// From the win to the signal; for a program that plays no level, from its first frame.
  float seconds;
  int signal;
  /// The operation of a save at which the program kills itself; 0 for none.
  int fatal_operation = 0;
};

/// A program to start.
struct Start {
  std::vector<std::string> command;
  /// Whether it is the player, which says when it has won.
  bool plays = true;
};

Life Live(const Start& start, const Fate& fate) {
  RealProgram program(start.command,
                      {"MINDNOOK_LOG=debug", "LD_PRELOAD=" + BuildFolder() + "/soak_finger.so",
                       "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0",
                       fmt::format("SOAK_KILL_AT={}", fate.fatal_operation)});
  Life life;
  std::optional<Clock::time_point> last_line;
  while (const std::optional<std::string> line = program.ReadLine()) {
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> gap = now - last_line.value_or(now);
    life.seconds += std::min(gap.count(), kLongestGap);
    if (last_line || *line == kFrameMark) last_line = now;
    life.Note(*line);
    const bool due = !start.plays  ? life.seconds > fate.seconds
                     : life.won_at ? life.seconds - *life.won_at > fate.seconds
                                   : life.seconds > kLongestPlay;
    if (due && !std::exchange(life.signalled, true)) program.Signal(fate.signal);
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

// Plays the level once on a copy of the folder, to learn when the player will win it.
int FindWinningInput(const std::string& folder, const std::string& name, int level, uint64_t seed) {
  const playtest::TemporaryFolder copy;
  std::filesystem::copy(folder, copy.path(), std::filesystem::copy_options::recursive);
  Driver driver({.user_folder = copy.path(), .seed = seed});
  int frames_left = kToTheEnd;
  driver.tick = [&frames_left](Engine& engine, float seconds) {
    if (--frames_left < 0)
      throw Failure(fmt::format("the bot found no win in {} frames", kToTheEnd));
    engine.Tick(seconds);
  };
  driver.Open(name, level);
  const int winning_input = playtest::PlayToWinScreen(driver);
  driver.Quit();
  return winning_input;
}

void Kill(const std::string& folder, const Place& place, Random& random) {
  const int level = random.Range(0, place.levels);
  const int seed = random.Range(1, 1'000'000);
  const int winning_input = FindWinningInput(folder, place.name, level, seed);
  const Progress before = ReadProgress(folder);
  const bool in_save = random.Chance(0.4f);
  const float seconds = in_save               ? kLongestLife
                        : random.Chance(0.5f) ? kGraceSeconds + random.Range(0.0f, kSoonAfterGrace)
                                              : random.Range(0.0f, kLongestLife);
  const Life life =
      Live({.command = {BuildFolder() + "/soak_player", folder, place.name, std::to_string(level),
                        std::to_string(seed), std::to_string(winning_input)}},
           {.seconds = seconds,
            .signal = SIGKILL,
            .fatal_operation = in_save ? random.Range(1, kMostOperations + 1) : 0});
  if (!WIFSIGNALED(life.status) || WTERMSIG(life.status) != SIGKILL) {
    throw Failure(fmt::format("the program ended by itself, with status {}", life.status));
  }
  ++Tally::Shared().kills;
  if (!life.signalled) ++Tally::Shared().kills_in_saves;
  CheckKept(before, life, ReadProgress(folder));
}

// Then the real program must start cleanly from what the kills left.
void StartAfterKills(const std::string& folder) {
  const std::string config = folder + "/config.json";
  WriteFile(config, Json::Object({{"firstScene", kMainMenuScene}}).Dump());
  const Life last =
      Live({.command = {BuildFolder() + "/mindnook", "--data", folder, "--config", config},
            .plays = false},
           {.seconds = 0, .signal = SIGTERM});
  if (last.status != 0) throw Failure(fmt::format("the last start gave status {}", last.status));
}

void KillRepeatedly(Driver& driver, Random& random, const Place& place) {
  // An old score, which no kill may cost.
  driver.engine().Service<UserScoreDataBase>().UpdateScore(game_names::kTrivia, 1, 1);
  driver.Quit();
  for (int kill = 0; kill < kKillsForPlayer; ++kill) Kill(driver.user_folder(), place, random);
  StartAfterKills(driver.user_folder());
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
