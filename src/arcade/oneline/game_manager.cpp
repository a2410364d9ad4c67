/*
 * Reads the game catalogue, loads levels on demand and keeps the player's wins. Construction loads
 * or creates a progress record for each game in the catalogue, and the other methods rely on that
 * record being there. Wins go into the record in memory and then to the store, under the game's
 * name.
 */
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
    // A pack without an entry gets an empty list, so records from before a pack was added still
    // load.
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
    : assets_(engine.assets()),
      store_(engine.store()),
      games_(ReadGameTypes(assets_)),
      current_(&games_.front()) {
  for (const GameTypeModule& game : games_) LoadDataSave(game.gameName);
}

const GameTypeModule* GameManager::GetGameConfigByName(std::string_view game_name) const {
  const auto found = std::ranges::find(games_, game_name, &GameTypeModule::gameName);
  return found == games_.end() ? nullptr : &*found;
}

void GameManager::LoadGameData(std::string_view game_name) {
  if (const GameTypeModule* game = GetGameConfigByName(game_name)) current_ = game;
}

std::optional<Level> GameManager::LoadLevel(PackType pack, int level) {
  const std::string path = LevelPath(current_->gameName, pack, level);
  if (const auto known = levels_.find(path); known != levels_.end()) return known->second;
  const std::optional<std::string> text = assets_.TryReadText(path);
  if (!text) return std::nullopt;
  try {
    // Only a level that parsed is kept, so a failed one leaves nothing behind in the map.
    return levels_.emplace(path, Level::Parse(*text)).first->second;
  } catch (const DataError& error) {
    Log::Error("{}: {}", path, error.what());
    return std::nullopt;
  }
}

std::vector<int> GameManager::GetListLevelPassed(const LevelPackModule& pack) const {
  std::vector<int> passed;
  // For a pack of 50 levels, a stored list of 3, 3, 60 comes back as just 3.
  for (int level : saves_.at(current_->gameName).passed[static_cast<size_t>(pack.packType)]) {
    if (level >= 1 && level <= pack.LevelsCount && !Has(passed, level)) passed.push_back(level);
  }
  return passed;
}

bool GameManager::SaveGame(PackType pack, int level) {
  std::vector<int>& passed = saves_.at(current_->gameName).passed[static_cast<size_t>(pack)];
  const bool first_win = !Has(passed, level);
  if (first_win) passed.push_back(level);
  // Written even when the level had been won before.
  SaveData(current_->gameName);
  return first_win;
}

void GameManager::LoadDataSave(const std::string& game_name) {
  DataSaveModule& save = saves_[game_name];
  const std::string stored = store_.GetString(game_name);
  if (stored.empty()) {
    SaveData(game_name);
    return;
  }
  try {
    // The assignment happens only after the whole text was read, so on a failure the record stays
    // empty and usable.
    save = Json::Parse(stored).As<DataSaveModule>();
  } catch (const DataError& error) {
    // The text stays as it is until the next win, in case someone can still rescue it.
    Log::Warning("The one-line progress cannot be read: {}", error.what());
  }
}

void GameManager::SaveData(const std::string& game_name) {
  store_.SetString(game_name, saves_.at(game_name).ToJson().Dump());
  store_.Flush();
}

}  // namespace nook::arcade::oneline
