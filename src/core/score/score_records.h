#pragma once

#include <string>
#include <vector>

#include "core/catalogue/level_counts.h"
#include "engine/base/json.h"

namespace nook {

/// The best result of one level, and whether it can be chosen.
struct UserLevelScore {
  static UserLevelScore FromJson(const Json& json);
  Json ToJson() const;

  /// Stores a score, kept within the level's question count, and its percentage.
  void SetScore(float new_score);

  int index = 0;
  float score = 0;
  float percentage = 0;
  int totalQuestions = 0;
  bool isLocked = false;
};

/// The results of one game.
struct UserScoreData {
  static UserScoreData FromJson(const Json& json);
  Json ToJson() const;

  /// Gives every level that has no record its first one. Returns whether any was missing.
  bool AddMissingLevels(const LevelCounts& counts);
  void CalculatePercentage();
  void UnlockNextLevel(int level_index);

  std::string gameName;
  std::vector<UserLevelScore> levels;
  float percentage = 0;
};

/// The whole score file.
struct UserDataJSon {
  static UserDataJSon FromJson(const Json& json);
  Json ToJson() const;

  void CalculateOverAllPercentage();

  std::vector<UserScoreData> userScoreData;
  float overAllPercentage = 0;
};

}  // namespace nook
