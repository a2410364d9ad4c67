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

/// What the one-line game keeps for the whole run: its catalogue entry, the levels read so far and
/// the player's progress.
class GameManager {
 public:
  /// Throws a DataError when the catalogue is unusable.
  explicit GameManager(Engine& engine);

  const GameTypeModule& game_type() const { return game_type_; }

  /// Nothing for a level that is missing or damaged; the next call tries the file again.
  std::optional<Level> LoadLevel(PackType pack, int level);

  /// The levels of the pack that were won, without any that the pack does not have.
  std::vector<int> GetListLevelPassed(const LevelPackModule& pack) const;
  /// Records a win, and returns whether it was the first of that level.
  bool SaveGame(PackType pack, int level);

 private:
  void LoadDataSave();
  void SaveData();

  const Assets& assets_;
  Store& store_;
  GameTypeModule game_type_;
  DataSaveModule save_;
  std::map<std::string, Level> levels_;
};

}  // namespace nook::arcade::oneline
