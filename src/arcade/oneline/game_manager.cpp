#include "arcade/oneline/game_manager.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/services/store.h"

namespace nook::arcade::oneline {

DataSaveModule DataSaveModule::FromJson(const Json& json) {
  Require(json.is_object(), "it is not a record");
  DataSaveModule save;
  for (PackType pack : kPacks) {
    save.passed[static_cast<size_t>(pack)] = json.Get<std::vector<int>>(ToLower(NameOf(pack)), {});
  }
  return save;
}

Json DataSaveModule::ToJson() const {
  Json json = Json::Object();
  for (PackType pack : kPacks) json.Set(ToLower(NameOf(pack)), passed[static_cast<size_t>(pack)]);
  return json;
}

GameManager::GameManager(Engine& engine)
    : assets_(engine.assets()), store_(engine.store()), game_type_(ReadGameType(assets_)) {
  LoadDataSave();
}

std::optional<Level> GameManager::LoadLevel(PackType pack, int level) {
  const std::string path = LevelPath(game_type_.gameName, pack, level);
  if (const auto known = levels_.find(path); known != levels_.end()) return known->second;
  const std::optional<std::string> text = assets_.TryReadText(path);
  if (!text) return std::nullopt;
  try {
    return levels_.emplace(path, Level::Parse(*text)).first->second;
  } catch (const DataError& error) {
    Log::Error("{}: {}", path, error.what());
    return std::nullopt;
  }
}

std::vector<int> GameManager::GetListLevelPassed(const LevelPackModule& pack) const {
  std::vector<int> passed;
  for (int level : save_.passed[static_cast<size_t>(pack.packType)]) {
    if (level >= 1 && level <= pack.LevelsCount && !Has(passed, level)) passed.push_back(level);
  }
  return passed;
}

bool GameManager::SaveGame(PackType pack, int level) {
  std::vector<int>& passed = save_.passed[static_cast<size_t>(pack)];
  const bool first_win = !Has(passed, level);
  if (first_win) passed.push_back(level);
  SaveData();
  return first_win;
}

void GameManager::LoadDataSave() {
  const std::string stored = store_.GetString(game_type_.gameName);
  if (stored.empty()) {
    SaveData();
    return;
  }
  try {
    save_ = Json::Parse(stored).As<DataSaveModule>();
  } catch (const DataError& error) {
    // The text stays as it is until the next win, in case someone can still rescue it.
    Log::Warning("The one-line progress cannot be read: {}", error.what());
  }
}

void GameManager::SaveData() {
  store_.SetString(game_type_.gameName, save_.ToJson().Dump());
  store_.Flush();
}

}  // namespace nook::arcade::oneline
