#pragma once

#include <string>
#include <vector>

#include "authoring/files.h"
#include "engine/base/json.h"

namespace nook::authoring {

struct UserCarData {
  static UserCarData FromJson(const Json& json);
  Json ToJson() const;

  std::string carName;
};

struct GameLevel {
  static GameLevel FromJson(const Json& json);
  Json ToJson() const;

  int levelno = 0;
  int totalStar = 0;
};

struct GameData {
  static GameData FromJson(const Json& json);
  Json ToJson() const;

  std::string Gamename;
  std::vector<GameLevel> gameLevellist;
};

struct UserData {
  static UserData FromJson(const Json& json);
  Json ToJson() const;

  int totalHints = 0;
  std::vector<GameData> gameDataList;
};

/// The names that a fresh user-data file lists: {"gameNameList": [...]}.
struct GameNames {
  static GameNames FromJson(const Json& json);

  std::vector<std::string> gameNameList;
};

/// A list of named records, kept in "UserData.txt".
class UserDataBase {
 public:
  explicit UserDataBase(DataFolder folder) : folder_(std::move(folder)) {}

  void Save() const;
  void Load();
  /// The first record of that name, or null.
  const UserCarData* GetCarData(std::string_view car_name) const;

  std::vector<UserCarData> userCarDatas;

 private:
  DataFolder folder_;
};

/// Hints and the stars of every game's levels, kept in "UserData.txt".
class UserDataContainer {
 public:
  explicit UserDataContainer(DataFolder folder) : folder_(std::move(folder)) {}

  /// Starts afresh with ten unplayed levels a game, and saves.
  void PopulateUserData(const GameNames& names);
  void Save() const;
  void Load();
  void ClearGameData() { userData = {}; }
  const GameLevel& GetGameLevel(int level_id, int game_id) const;

  UserData userData;

 private:
  DataFolder folder_;
};

}  // namespace nook::authoring
