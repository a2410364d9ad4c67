/*
 * Keeps the game's progress and options in the key-value store. Times, indexes and the saved board
 * are checked as they are read, and a bad value is logged and replaced by a default or by no
 * board. The last level and the best time have one key per difficulty, while the play time and the
 * saved board are shared by all difficulties.
 */
#include "arcade/sudoku/settings.h"

#include <limits>

#include "arcade/sudoku/theme.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/services/calendar.h"
#include "engine/services/store.h"

namespace nook::arcade::sudoku {
namespace {

constexpr char kPauseKey[] = "isGamePause";
constexpr char kModeKey[] = "GameMode";
constexpr char kTimeKey[] = "GameTime";
constexpr char kSavedGameKey[] = "savedGame";
constexpr char kThemeKey[] = "SelectedTheme";

// Stands for a best time that was never set. As the largest float, it loses to any real time.
constexpr float kNoBestTime = std::numeric_limits<float>::max();
/// Beyond this a float no longer counts single seconds.
constexpr float kLongestTime = 1 << 24;

const char* KeyOf(Option option) {
  constexpr std::array kKeys{"isSound", "HighlightDuplicate", "HighlightIdenticalNumbers",
                             "AutoRemoveNotes"};
  // The keys must keep the order of Option, whose value is the index.
  return kKeys[static_cast<size_t>(option)];
}

std::string LevelKey(GameModeType mode) { return fmt::format("LastLoaded_{}", NameOf(mode)); }

std::string BestTimeKey(GameModeType mode) { return fmt::format("HighScore{}", NameOf(mode)); }

float GetSeconds(Store& store, std::string_view key, float fallback) {
  const float seconds = store.GetFloat(key, fallback);
  // The fallback passes unchecked because kNoBestTime lies far beyond kLongestTime. NaN fails
  // every comparison here and is discarded.
  if (seconds == fallback || (seconds >= 0 && seconds <= kLongestTime)) return seconds;
  Log::Warning("The stored {} is {}, which is no play time", key, seconds);
  // With the key gone, later reads get the fallback without another warning.
  store.Delete(key);
  return fallback;
}

}  // namespace

bool SudokoGameManager::IsGamePause() const { return store_.GetBool(kPauseKey, true); }

void SudokoGameManager::SetGamePause(bool paused) { store_.SetBool(kPauseKey, paused); }

GameModeType SudokoGameManager::GameMode() const {
  return kModes[GetIndex(kModeKey, 0, Count(kModes))];
}

void SudokoGameManager::SetGameMode(GameModeType mode) {
  store_.SetInt(kModeKey, static_cast<int>(mode));
}

float SudokoGameManager::GameTime() const { return GetSeconds(store_, kTimeKey, 0); }

void SudokoGameManager::SetGameTime(float seconds) { store_.SetFloat(kTimeKey, seconds); }

bool SudokoGameManager::IsOn(Option option) const { return store_.GetBool(KeyOf(option), true); }

void SudokoGameManager::Set(Option option, bool on) { store_.SetBool(KeyOf(option), on); }

int SudokoGameManager::LastLoaded(int total) const {
  // Depends on the stored difficulty, so the mode has to be set before the level is read or
  // written.
  return GetIndex(LevelKey(GameMode()), kNoLevel, total);
}

void SudokoGameManager::SetLastLoaded(int level) { store_.SetInt(LevelKey(GameMode()), level); }

std::optional<DataGame> SudokoGameManager::SavedGame() const {
  try {
    // The default has no cells, too few for DataGame::FromJson(), so a missing save is turned down
    // there just like a damaged one.
    return Json::Parse(store_.GetString(kSavedGameKey, R"({"blocks":[]})")).As<DataGame>();
  } catch (const DataError& error) {
    Log::Warning("The saved sudoku cannot be read: {}", error.what());
    return std::nullopt;
  }
}

void SudokoGameManager::SetSavedGame(const DataGame& game) {
  store_.SetString(kSavedGameKey, game.ToJson().Dump());
}

float SudokoGameManager::HighScoreTime(GameModeType mode) const {
  return GetSeconds(store_, BestTimeKey(mode), kNoBestTime);
}

void SudokoGameManager::RecordTime(GameModeType mode, float seconds) {
  // With no time stored the comparison is against the largest float, so the first win is recorded.
  if (seconds <= HighScoreTime(mode)) store_.SetFloat(BestTimeKey(mode), seconds);
}

int SudokoGameManager::SelectedTheme() const { return GetIndex(kThemeKey, 0, Count(kThemes)); }

void SudokoGameManager::SetSelectedTheme(int index) { store_.SetInt(kThemeKey, index); }

int SudokoGameManager::GetIndex(const std::string& key, int fallback, int count) const {
  const int index = store_.GetInt(key, fallback);
  // The fallback is accepted first because it may lie outside the range, as kNoLevel does.
  if (index == fallback || (index >= 0 && index < count)) return index;
  Log::Warning("The stored {} is {}, which is out of range", key, index);
  // Storing the fallback repairs the entry, so the warning is not repeated at each read.
  store_.SetInt(key, fallback);
  return fallback;
}

// Fractions are cut off. For 3675.9 seconds, whole is 3675, which gives 1 hour, 75 / 60 = 1 minute
// and 15 seconds: "01 : 01 : 15".
std::string GetTimeString(float seconds) {
  const auto whole = static_cast<int64_t>(seconds);
  const int64_t hours = whole / DateTime::kSecondsPerHour;
  const int64_t minutes = whole % DateTime::kSecondsPerHour / DateTime::kSecondsPerMinute;
  const std::string text =
      fmt::format("{:02} : {:02}", minutes, whole % DateTime::kSecondsPerMinute);
  return hours > 0 ? fmt::format("{:02} : {}", hours, text) : text;
}

}  // namespace nook::arcade::sudoku
