#pragma once

#include <map>
#include <optional>

#include "arcade/oneline/level.h"

namespace nook {
class Engine;
class Store;
}  // namespace nook

namespace nook::arcade::oneline {

/// The progress record: for each pack, the levels won, in the order in which they were first won.
struct DataSaveModule {
  std::array<std::vector<int>, kPacks.size()> passed;

  static DataSaveModule FromJson(const Json& json);
  Json ToJson() const;
};

/// What the one-line game keeps for the whole run: its catalogue, the levels read so far and the
/// player's progress in each game of the catalogue. The first game is current until told otherwise.
class GameManager {
 public:
  /// Throws a DataError when the catalogue is unusable.
  explicit GameManager(Engine& engine);

  /// Null for a name that the catalogue lacks.
  const GameTypeModule* GetGameConfigByName(std::string_view game_name) const;
  /// Makes that game current, if the catalogue has it.
  void LoadGameData(std::string_view game_name);
  const GameTypeModule& game_type() const { return *current_; }

  /// Nothing for a level that is missing or damaged; the next call tries the file again.
  std::optional<Level> LoadLevel(PackType pack, int level);

  /// The levels of the pack that were won, without any that the pack does not have.
  std::vector<int> GetListLevelPassed(const LevelPackModule& pack) const;
  /// Records a win, and returns whether it was the first of that level.
  bool SaveGame(PackType pack, int level);

 private:
  void LoadDataSave(const std::string& game_name);
  void SaveData(const std::string& game_name);

  const Assets& assets_;
  Store& store_;
  const std::vector<GameTypeModule> games_;
  const GameTypeModule* current_;
  /// By game name.
  std::map<std::string, DataSaveModule> saves_;
  /// By path.
  std::map<std::string, Level> levels_;
};

}  // namespace nook::arcade::oneline
