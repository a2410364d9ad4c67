#pragma once

#include <optional>
#include <string>

#include "arcade/sudoku/level.h"

namespace nook {
class Store;
}

namespace nook::arcade::sudoku {

/// The switches of the settings panel. All are on until the player turns them off.
enum class Option { IsSound, HighlightDuplicate, HighlightIdenticalNumbers, AutoRemoveNotes };

inline constexpr int kNoLevel = -1;

/// Everything that the sudoku keeps between visits. It caches nothing, and a stored value that
/// makes no sense is logged and reads as its default.
class SudokoGameManager {
 public:
  explicit SudokoGameManager(Store& store) : store_(store) {}

  /// Also set while a new board is revealed, and from a win until the next board.
  bool IsGamePause() const;
  void SetGamePause(bool paused);

  GameModeType GameMode() const;
  void SetGameMode(GameModeType mode);

  /// Seconds spent on the game in play.
  float GameTime() const;
  void SetGameTime(float seconds);

  bool IsOn(Option option) const;
  void Set(Option option, bool on);

  /// The level loaded last in the current difficulty, which has `total` levels, or kNoLevel.
  int LastLoaded(int total) const;
  void SetLastLoaded(int level);

  /// The board in play, whichever its difficulty.
  std::optional<DataGame> SavedGame() const;
  void SetSavedGame(const DataGame& game);

  float HighScoreTime(GameModeType mode) const;
  /// Stores a winning time unless the best one is quicker.
  void RecordTime(GameModeType mode, float seconds);

  int SelectedTheme() const;
  void SetSelectedTheme(int index);

 private:
  int GetIndex(const std::string& key, int fallback, int count) const;

  Store& store_;
};

/// "01 : 15", with the hours in front once there are any.
std::string GetTimeString(float seconds);

}  // namespace nook::arcade::sudoku
