/*
 * Converts user records to and from JSON and keeps them as text in a data folder. The records
 * nest, UserData holding games and each game its levels, and every type converts its own part. A
 * key has to be spelled alike in FromJson and ToJson, or a saved value is not found again on
 * loading. The two stores change only memory until Save writes their whole content.
 */
#include "authoring/user_data.h"

#include <algorithm>

#include "core/helpers/json_helper.h"
#include "engine/base/lists.h"

namespace nook::authoring {
namespace {

constexpr char kFileName[] = "UserData.txt";
constexpr int kLevelsPerGame = 10;
constexpr int kFirstHints = 20;

std::vector<GameLevel> GetLevels() {
  std::vector<GameLevel> levels;
  // Levels are numbered from 0 to 9, and totalStar keeps its default of 0.
  for (int level = 0; level < kLevelsPerGame; ++level) levels.push_back({.levelno = level});
  return levels;
}

std::vector<GameData> GetGameData(const GameNames& names) {
  std::vector<GameData> games;
  for (const std::string& name : names.gameNameList) games.push_back({name, GetLevels()});
  return games;
}

}  // namespace

UserCarData UserCarData::FromJson(const Json& json) {
  return {json.Get<std::string>("carName", "")};
}

Json UserCarData::ToJson() const { return Json::Object({{"carName", carName}}); }

GameLevel GameLevel::FromJson(const Json& json) {
  // The values fill the fields in the order of their declaration. Both are int, so swapping the
  // fields in the struct would still compile and mix them up.
  return {json.Get<int>("levelno", 0), json.Get<int>("totalStar", 0)};
}

Json GameLevel::ToJson() const {
  return Json::Object({{"levelno", levelno}, {"totalStar", totalStar}});
}

GameData GameData::FromJson(const Json& json) {
  return {json.Get<std::string>("Gamename", ""),
          json.Get<std::vector<GameLevel>>("gameLevellist", {})};
}

Json GameData::ToJson() const {
  return Json::Object({{"Gamename", Gamename}, {"gameLevellist", gameLevellist}});
}

UserData UserData::FromJson(const Json& json) {
  return {json.Get<int>("totalHints", 0), json.Get<std::vector<GameData>>("gameDataList", {})};
}

Json UserData::ToJson() const {
  return Json::Object({{"totalHints", totalHints}, {"gameDataList", gameDataList}});
}

GameNames GameNames::FromJson(const Json& json) {
  // Unlike the other lists, this one is read without a default.
  return {json.Get<std::vector<std::string>>("gameNameList")};
}

void UserDataBase::Save() const {
  folder_.WriteToFile(kFileName, JsonHelper::ToJson(userCarDatas, true));
}

void UserDataBase::Load() {
  // Cleared first, so that a missing or empty file leaves no records from before.
  userCarDatas.clear();
  const std::string text = folder_.ReadFromFile(kFileName);
  if (!text.empty()) userCarDatas = JsonHelper::FromJson<UserCarData>(text);
}

const UserCarData* UserDataBase::GetCarData(std::string_view car_name) const {
  const auto found = std::ranges::find(userCarDatas, car_name, &UserCarData::carName);
  // The pointer leads into userCarDatas, so it must not be kept across a Load or a change to that
  // list.
  return found == userCarDatas.end() ? nullptr : &*found;
}

void UserDataContainer::PopulateUserData(const GameNames& names) {
  // This replaces the hints and all games at once, so stars held before are gone from memory and,
  // after the save, from the file.
  userData = {.totalHints = kFirstHints, .gameDataList = GetGameData(names)};
  Save();
}

void UserDataContainer::Save() const { folder_.WriteToFile(kFileName, userData.ToJson().Dump()); }

void UserDataContainer::Load() {
  userData.gameDataList.clear();
  const std::string text = folder_.ReadFromFile(kFileName);
  if (!text.empty()) userData = Json::Parse(text).As<UserData>();
}

const GameLevel& UserDataContainer::GetGameLevel(int level_id, int game_id) const {
  // Both numbers are positions in their lists, not names or levelno values. For data made by
  // PopulateUserData, position and levelno agree.
  return ItemAt(ItemAt(userData.gameDataList, game_id, "game").gameLevellist, level_id, "level");
}

}  // namespace nook::authoring
