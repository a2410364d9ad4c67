/*
 * Keeps the score records in memory and mirrors them to one text file. A load rereads the file
 * only when its text differs from the last known one, then adds the records that the catalogue
 * lists and the data lacks. New scores pass through Record, which refreshes the level, its game
 * and the overall mean in that order before saving. A file that cannot be parsed is searched for
 * single games that still can.
 */
#include "core/score/user_score_data_base.h"

#include <algorithm>

#include "core/catalogue/level_info_container.h"
#include "core/settings/static_datas.h"
#include "engine/base/lists.h"
#include "engine/services/user_files.h"

namespace nook {
namespace {

// The records of the games that damage has spared, each known by the indentation of its braces.
std::vector<UserScoreData> SalvageGames(const std::string& text) {
  // A newline and exactly eight spaces, so the braces of the levels inside a game do not match.
  // SaveToJson's indentation has to keep this layout, or nothing could be salvaged.
  constexpr std::string_view kOpening = "\n        {";
  constexpr std::string_view kClosing = "\n        }";
  std::vector<UserScoreData> games;
  for (size_t at = 0; (at = text.find(kOpening, at)) != std::string::npos; ++at) {
    // Without a closing brace the end lies past the text; substr cuts it there, and the unfinished
    // game fails to parse.
    const size_t end = std::min(text.find(kClosing, at), text.size()) + kClosing.size();
    try {
      games.push_back(Json::Parse(text.substr(at, end - at)).As<UserScoreData>());
    } catch (const DataError&) {
      // The search resumes just after this opening, not after the damaged piece, so a game that
      // lost its end does not take the next one with it.
      continue;
    }
  }
  return games;
}

}  // namespace

UserScoreDataBase::UserScoreDataBase(Engine& engine) : files_(engine.files()) { LoadFromJson(); }

void UserScoreDataBase::LoadFromJson() {
  // Every return to the menu comes here, and nearly always finds the file as it was left.
  const bool known = text_ && files_.Read(kFileName) == text_;
  // After a failed save the file is behind memory, and reading it would throw away the newer
  // results. The next line tries the save again instead.
  if (!unsaved_ && !known) data_ = ReadFromFile();
  if (AddMissingRecords() || unsaved_) SaveToJson();
}

void UserScoreDataBase::SaveToJson() {
  text_ = data_.ToJson().DumpIndented();
  unsaved_ = !files_.Write(kFileName, *text_);
}

void UserScoreDataBase::ClearAll() {
  // Pointers handed out by GetLevelScores end here too.
  data_ = {};
  // Otherwise the next load could find the file unchanged and skip reading it, leaving the cleared
  // records in place.
  text_.reset();
  AddMissingRecords();
  StaticDatas::SetIsFreshInstall(0);
}

void UserScoreDataBase::UpdateScore(std::string_view game_name, int level_index, float score) {
  Log::Debug("UpdateScore ---------- {}", game_name);
  const UserLevelScore* best = FindLevel(game_name, level_index);
  if (best == nullptr) return;
  Log::Debug("UpdateScore ---------- score");
  // The copy brings the score within the level's limits before the comparison: 12 on a 10-question
  // level counts as 10 and does not beat a best of 10.
  UserLevelScore run = *best;
  run.SetScore(score);
  // A damaged file may hold a score that no run could beat.
  const bool believable = best->score <= static_cast<float>(best->totalQuestions);
  if (run.score > best->score || !believable) Record(*FindGame(game_name), level_index, score);
}

void UserScoreDataBase::ResetScore(std::string_view game_name, int level_index, float score) {
  Log::Debug("Reset Score ----------for{}", game_name);
  if (FindLevel(game_name, level_index) == nullptr) return;
  // A level was found, so its game exists and can be dereferenced.
  Record(*FindGame(game_name), level_index, score);
}

void UserScoreDataBase::Unlock(std::string_view game_name, int level_index) {
  UserLevelScore* level = FindLevel(game_name, level_index);
  if (level == nullptr) return;
  level->isLocked = false;
  SaveToJson();
}

void UserScoreDataBase::FindPercenage() {
  if (!data_.userScoreData.empty()) data_.userScoreData.front().CalculatePercentage();
}

const std::vector<UserLevelScore>* UserScoreDataBase::GetLevelScores(std::string_view game_name) {
  const UserScoreData* game = FindGame(game_name);
  return game != nullptr ? &game->levels : nullptr;
}

float UserScoreDataBase::GetGamePercentage(std::string_view game_name) {
  const UserScoreData* game = FindGame(game_name);
  return game != nullptr ? game->percentage : 0;
}

UserScoreData* UserScoreDataBase::FindGame(std::string_view game_name) {
  const auto found = std::ranges::find(data_.userScoreData, game_name, &UserScoreData::gameName);
  return found != data_.userScoreData.end() ? &*found : nullptr;
}

UserLevelScore* UserScoreDataBase::FindLevel(std::string_view game_name, int level_index) {
  UserScoreData* game = FindGame(game_name);
  if (game == nullptr || !IsIndex(game->levels, level_index)) return nullptr;
  return &game->levels[level_index];
}

UserDataJSon UserScoreDataBase::ReadFromFile() {
  UserDataJSon read;
  std::string longest;
  const auto parse = [&](const std::string& text) {
    // Noted before parsing, because a throw from the next line would otherwise lose the damaged
    // text that SalvageGames needs. Of several texts the longest is kept.
    if (text.size() > longest.size()) longest = text;
    read = Json::Parse(text).As<UserDataJSon>();
    return true;
  };
  text_ = files_.Read(kFileName, parse);
  if (text_) return read;
  Log::Info(" FIle not found");
  return {.userScoreData = SalvageGames(longest)};
}

bool UserScoreDataBase::AddMissingRecords() {
  bool added = false;
  for (const LevelInfoList& module : LevelInfoContainer::Instance().ModuleList()) {
    if (FindGame(module.moduleName) == nullptr) {
      data_.userScoreData.emplace_back().gameName = module.moduleName;
      added = true;
    }
    // Looked up again, since a game added just above was not there for the first search.
    if (FindGame(module.moduleName)->AddMissingLevels(module)) added = true;
  }
  // A new game counts as 0 in the mean: beside a single game at 60 it brings the whole to 30.
  if (added) data_.CalculateOverAllPercentage();
  return added;
}

void UserScoreDataBase::Record(UserScoreData& game, int level_index, float score) {
  UserLevelScore& level = game.levels[level_index];
  level.SetScore(score);
  Log::Debug("Stored \"score of {} {}\": {}", game.gameName, level_index, Json(level.score).Dump());
  // 8 right answers of 10 make 80 and are enough. Nothing here locks a level again, so a later,
  // lower score leaves the next one open.
  if (level.percentage >= kUnlockPercentage) game.UnlockNextLevel(level_index);
  game.CalculatePercentage();
  data_.CalculateOverAllPercentage();
  SaveToJson();
}

}  // namespace nook
