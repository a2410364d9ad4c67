/*
 * Flattens a player's stored settings and scores into one map of JSON texts, in which a file that
 * is not there adds nothing.
 */
#include "soak/progress.h"

#include "core/score/user_score_data_base.h"
#include "engine/services/store.h"

namespace nook::soak {
namespace {

Json ReadObject(const std::string& folder, const char* name) {
  const Assets files(folder);
  return files.Exists(name) ? files.ReadJson(name) : Json::Object();
}

}  // namespace

Progress ReadProgress(const std::string& folder) {
  Progress progress;
  const Json settings = ReadObject(folder, Store::kFileName);
  for (const auto& [key, value] : settings.members()) progress[key] = value.Dump();
  const auto scores = ReadObject(folder, UserScoreDataBase::kFileName).As<UserDataJSon>();
  for (const UserScoreData& game : scores.userScoreData) {
    for (const UserLevelScore& level : game.levels) {
      // A stored 0 reads the same as no score at all. A score of 50 at index 3 of game X becomes
      // "score of X 3" with the text "50".
      if (level.score == 0) continue;
      progress[fmt::format("{}{} {}", kScorePrefix, game.gameName, level.index)] =
          Json(level.score).Dump();
    }
  }
  return progress;
}

}  // namespace nook::soak
