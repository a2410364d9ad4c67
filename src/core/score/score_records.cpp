/*
 * Converts score records to and from JSON and works out their percentages. Levels average into a
 * game's percentage, and games into the overall one. Changing a level's score refreshes neither
 * mean, so the caller recalculates the game first and the whole file after it.
 */
#include "core/score/score_records.h"

#include <algorithm>

#include "core/catalogue/game_names.h"
#include "core/helpers/numbers.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"

namespace nook {
namespace {

// A missing key reads as 0, and a value out of range is pulled to the nearer edge: 130 becomes
// 100.
float ReadPercentage(const Json& json, std::string_view key) {
  return std::clamp(json.Get<float>(key, 0), 0.0f, 100.0f);
}

// Each record weighs the same, however many questions it has: levels at 100, 50 and 0 give 50.
template <class Record>
float MeanPercentage(const std::vector<Record>& records) {
  float sum = 0;
  for (const Record& record : records) sum += record.percentage;
  return Ratio(sum, Count(records));
}

}  // namespace

UserLevelScore UserLevelScore::FromJson(const Json& json) {
  return {.index = json.Get<int>("index", 0),
          .score = json.Get<float>("score", 0),
          .percentage = ReadPercentage(json, "percentage"),
          .totalQuestions = json.Get<int>("totalQuestions", 0),
          .isLocked = json.Get<bool>("isLocked", false)};
}

Json UserLevelScore::ToJson() const {
  // "name" and "lastQuestion" belong to the file's format, but nothing ever sets them.
  return Json::Object({{"name", ""},
                       {"index", index},
                       {"score", score},
                       {"percentage", percentage},
                       {"totalQuestions", totalQuestions},
                       {"lastQuestion", 0},
                       {"isLocked", isLocked}});
}

// With 10 questions, 12 is stored as 10 and -1 as 0. The max is applied last, so even a negative
// question count gives 0, where std::clamp would be undefined with its bounds reversed.
void UserLevelScore::SetScore(float new_score) {
  score = std::max(0.0f, std::min(new_score, static_cast<float>(totalQuestions)));
  percentage = static_cast<float>(Percentage(score, totalQuestions));
}

UserScoreData UserScoreData::FromJson(const Json& json) {
  return {.gameName = json.Get<std::string>("gameName", ""),
          .levels = json.Get<std::vector<UserLevelScore>>("levels", {}),
          .percentage = ReadPercentage(json, "percentage")};
}

Json UserScoreData::ToJson() const {
  return Json::Object({{"gameName", gameName}, {"levels", levels}, {"percentage", percentage}});
}

bool UserScoreData::AddMissingLevels(const LevelCounts& counts) {
  const bool all_open = gameName == game_names::kTrivia;
  const int known = Count(levels);
  // Known levels keep their score and lock: with 3 known and 5 wanted, only positions 3 and 4 are
  // appended.
  for (int i = known; i < counts.totalLevel; ++i) {
    levels.push_back({.isLocked = i > 0 && !all_open});
  }
  // The list is now at least totalLevel long, so each position exists. The index follows the
  // position, whatever the file said.
  for (int i = 0; i < counts.totalLevel; ++i) {
    levels[i].index = i;
    // Without a question count a level could never be scored.
    if (levels[i].totalQuestions <= 0) levels[i].totalQuestions = counts.QuestionsOf(i);
  }
  if (Count(levels) == known) return false;
  CalculatePercentage();
  return true;
}

void UserScoreData::CalculatePercentage() {
  Log::Debug("UpdateScore ---------- CalculatePercentage");
  percentage = MeanPercentage(levels);
  Log::Debug("CalculatePercentage ---------- percentage");
}

// Changes memory only. After the last level there is nothing to open, and the call does nothing.
void UserScoreData::UnlockNextLevel(int level_index) {
  if (IsIndex(levels, level_index + 1)) levels[level_index + 1].isLocked = false;
}

UserDataJSon UserDataJSon::FromJson(const Json& json) {
  return {.userScoreData = json.Get<std::vector<UserScoreData>>("userScoreData", {}),
          .overAllPercentage = ReadPercentage(json, "overAllPercentage")};
}

Json UserDataJSon::ToJson() const {
  return Json::Object({{"userScoreData", userScoreData}, {"overAllPercentage", overAllPercentage}});
}

void UserDataJSon::CalculateOverAllPercentage() {
  overAllPercentage = MeanPercentage(userScoreData);
}

}  // namespace nook
