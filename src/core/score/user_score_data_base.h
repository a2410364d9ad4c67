#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/score/score_records.h"
#include "engine/engine.h"

namespace nook {

/// The score file: each level's best result and lock. It is loaded at first use, and a game or a
/// level that it does not know is ignored.
class UserScoreDataBase : public Singleton<UserScoreDataBase> {
 public:
  static constexpr char kFileName[] = "userScore.txt";
  /// A level played this well opens the next.
  static constexpr float kUnlockPercentage = 80;

  explicit UserScoreDataBase(Engine& engine);

  /// Reads the file again, and gives every game and level that has no record its first one.
  void LoadFromJson();
  void SaveToJson();
  /// Forgets all results, in memory.
  void ClearAll();

  /// Keeps `score` only when it beats the level's best.
  void UpdateScore(std::string_view game_name, int level_index, float score);
  /// Keeps `score` whatever the level's best was.
  void ResetScore(std::string_view game_name, int level_index, float score);
  void Unlock(std::string_view game_name, int level_index);
  /// Works out the first game's mean again, in memory.
  void FindPercenage();

  /// Null when there is no such game. It holds until the next load.
  const std::vector<UserLevelScore>* GetLevelScores(std::string_view game_name);
  float GetGamePercentage(std::string_view game_name);
  float overAllPercentage() const { return data_.overAllPercentage; }

 private:
  UserScoreData* FindGame(std::string_view game_name);
  UserLevelScore* FindLevel(std::string_view game_name, int level_index);
  UserDataJSon ReadFromFile();
  bool AddMissingRecords();
  void Record(UserScoreData& game, int level_index, float score);

  UserFiles& files_;
  UserDataJSon data_;
  /// The file as it was last read or written.
  std::optional<std::string> text_;
  /// The last save failed, so memory is ahead of the file.
  bool unsaved_ = false;
};

}  // namespace nook
