/*
 * Describes games for the menus from their catalogue rows and keeps each description by game
 * number. The first request for a game counts its levels through its module and stores the result;
 * later requests return that entry unchanged. The full list goes through the same lookup, so it
 * fills the cache as it runs.
 */
#include "core/catalogue/level_info_container.h"

#include "core/catalogue/game_rules.h"
#include "core/catalogue/games_container.h"
#include "engine/base/lists.h"

namespace nook {
namespace {

LevelCounts CountLevels(const GameRow& game) {
  LevelCounts counts;
  if (game.route) counts.levelType = LevelType::IS_SEPARATE_SCENE;
  try {
    // A module's count replaces the whole value, the scene type set above included. If the count
    // throws, the earlier value is what remains.
    if (game.module.count_levels) counts = game.module.count_levels(Engine::Current().assets());
  } catch (const DataError& error) {
    Log::Error("{} has no levels: {}", game.name, error.what());
  }
  return counts;
}

LevelInfoList Describe(int game_number) {
  const GameRow& game = GamesContainer::Instance().GetGame(game_number);
  LevelInfoList info{CountLevels(game), game.name, game.icon, game.heading};
  info.isReset = GameRules::Of(game.name).CanReset();
  info.isScored = game.module.uses_hud;
  return info;
}

}  // namespace

const LevelInfoList& LevelInfoContainer::GetLevelInfoList(int game_number) {
  if (!counted_.contains(game_number)) counted_.emplace(game_number, Describe(game_number));
  // A std::map leaves its entries in place, so references handed out earlier survive later
  // insertions.
  return counted_.at(game_number);
}

std::vector<LevelInfoList> LevelInfoContainer::ModuleList() {
  std::vector<LevelInfoList> modules;
  for (int i = 0; i < Count(GamesContainer::Instance().GamesList()); ++i) {
    modules.push_back(GetLevelInfoList(i));
  }
  return modules;
}

}  // namespace nook
