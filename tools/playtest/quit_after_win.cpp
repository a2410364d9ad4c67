#include "playtest/quit_after_win.h"

#include <vector>

#include "engine/base/strings.h"
#include "engine/services/user_files.h"
#include "playtest/stored_files.h"

namespace nook::playtest {
namespace {

// Longer than any celebration lasts.
constexpr float kCelebrationSeconds = 10;
// Long enough for a launch to reach its first screen.
constexpr float kLaunchSeconds = 5;

using Values = std::map<std::string, std::string>;

struct Ending {
  Values values;
  // The last input before the win screen.
  int winning_input = 0;
};

// Whether the driver stopped the play, and not the bot's end.
bool SolveUntilStopped(Driver& driver) {
  try {
    driver.Solve();
    return false;
  } catch (const Stopped&) {
    return true;
  }
}

StoredFiles FilesNow(Driver& driver) {
  driver.store().Flush();
  driver.engine().files().Finish();
  return ReadStoredFiles(driver.user_folder());
}

// A later launch reads the files and may tidy them, as a player's does.
Values ValuesAfterRelaunch(Driver& driver) {
  driver.Start();
  driver.Wait(kLaunchSeconds);
  driver.Quit();
  return StoredValues(ReadStoredFiles(driver.user_folder()));
}

// Plays to the win screen, lets the celebration run its course without a touch, and quits.
Ending PlayWholeWin(const Run& run, Driver& driver, Values& before) {
  driver.Open(run.name, run.level);
  before = StoredValues(FilesNow(driver));
  const int winning_input = PlayToWinScreen(driver);
  driver.Wait(kCelebrationSeconds);
  driver.Quit();
  return {.values = ValuesAfterRelaunch(driver), .winning_input = winning_input};
}

// Plays the same again, and leaves the files as a kill right after the winning input would.
Values PlayCutWin(const Run& run, int winning_input) {
  DriverOptions options = run.options;
  options.user_folder.clear();
  Driver driver(options);
  driver.Open(run.name, run.level);
  driver.StopAtInput(winning_input, true);
  if (!SolveUntilStopped(driver)) {
    driver.Fail(fmt::format("the second play won before input {}", winning_input));
  }
  const StoredFiles at_death = FilesNow(driver);
  driver.Quit();
  WriteStoredFiles(driver.user_folder(), at_death);
  return ValuesAfterRelaunch(driver);
}

std::string ValueOr(const Values& values, const std::string& place) {
  const auto found = values.find(place);
  return found != values.end() ? found->second : "nothing";
}

}  // namespace

int PlayToWinScreen(Driver& driver) {
  const int first_input = driver.inputs();
  std::optional<int> winning_input;
  const Connection watch = driver.checkpoint_reached.Connect([&](const std::string& moment) {
    if (moment != "end" || winning_input) return;
    winning_input = driver.inputs();
    driver.StopAtInput(*winning_input, false);
  });
  SolveUntilStopped(driver);
  if (!winning_input) driver.Fail("the bot never reached the win screen");
  if (*winning_input == first_input) driver.Fail("the bot won without an input");
  return *winning_input;
}

void QuitAfterWin(const Run& run, Driver& driver) {
  Values before;
  const Ending whole = PlayWholeWin(run, driver, before);
  const Values cut = PlayCutWin(run, whole.winning_input);
  std::vector<std::string> faults;
  std::vector<std::string> places;
  for (const Values* values : {&whole.values, &cut}) {
    for (const auto& [place, value] : *values) {
      if (ValueOr(before, place) != value) places.push_back(place);
    }
  }
  // A check of nothing would pass for any game.
  if (places.empty()) throw Failure("the win stored nothing");
  std::ranges::sort(places);
  const auto [end, _] = std::ranges::unique(places);
  places.erase(end, places.end());
  for (const std::string& place : places) {
    const std::string kept = ValueOr(whole.values, place);
    const std::string left = ValueOr(cut, place);
    if (kept != left) {
      faults.push_back(
          fmt::format("{}: {} after the whole celebration, {} when the program ended "
                      "at the winning input (before: {})",
                      place, kept, left, ValueOr(before, place)));
    }
  }
  if (!faults.empty()) {
    throw Failure(
        fmt::format("an end right after the winning input (number {}) keeps other values:\n    {}",
                    whole.winning_input, Join(faults, "\n    ")));
  }
}

}  // namespace nook::playtest
