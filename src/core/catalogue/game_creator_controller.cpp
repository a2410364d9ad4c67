/*
 * Turns the stored choice of a game or test into a live screen. ChosenModule() looks the choice
 * up, and CreateScreen() builds it in the canvas or in a HUD's play area. The chosen level is
 * stored too, so moving to the next one means storing its number and reloading the scene.
 */
#include "core/catalogue/game_creator_controller.h"

#include "core/catalogue/games_container.h"
#include "core/catalogue/level_info_container.h"
#include "core/hud/hud_controller.h"
#include "core/settings/navigation.h"
#include "core/settings/static_datas.h"
#include "core/settings/volumes.h"

namespace nook {
namespace {

const GameModule& ChosenModule(bool is_test) {
  const GamesContainer& games = GamesContainer::Instance();
  try {
    const GameModule& module = is_test ? games.GetTest(Navigation::LoadModuleName())
                                       : games.GetGame(Navigation::GameNumber()).module;
    // A menu entry that leads to a scene of its own may have an empty module, which is refused
    // here.
    Require(module.create != nullptr, "the chosen game has no screen in this scene");
    return module;
  } catch (const DataError&) {
    Navigation::SetSelectedMenu(Navigation::Menu::kHome);
    throw;
  }
}

Node& CreateScreen(Node& canvas, const GameModule& module) {
  Node& parent = module.uses_hud ? canvas.Add<HudController>().play_area() : canvas;
  return parent.Adopt(module.create(), {.width = kFill, .height = kFill});
}

}  // namespace

GameCreatorController::GameCreatorController() {
  SetName("Canvas");
  Volumes::ApplyStored();
  OnBack(OnMainMenuButtonClicked);
  CreateGame(*this);
}

Node& GameCreatorController::CreateGame(Node& canvas) {
  // Looked up first, so a choice that fails throws before anything is marked as visited.
  const GameModule& module = ChosenModule(false);
  StaticDatas::SetIsFreshInstall(1);
  Navigation::MarkVisited(Navigation::GameName());
  return CreateScreen(canvas, module);
}

Node& GameCreatorController::CreateModule(Node& canvas) {
  return CreateScreen(canvas, ChosenModule(true));
}

bool GameCreatorController::HasNextLevel() {
  const int game = Navigation::GameNumber();
  // The number comes from storage and may not fit the installed catalogue, so it is checked before
  // its levels are looked up.
  if (!GamesContainer::Instance().HasGame(game)) return false;
  // Levels count from 0: with totalLevel 10 the last is 9, so level 8 has a next one and level 9
  // has none.
  const int last = LevelInfoContainer::Instance().GetLevelInfoList(game).totalLevel - 1;
  return StaticDatas::GetGameLevel() < last;
}

void GameCreatorController::SkipToNextLevel() {
  if (!HasNextLevel()) return;
  StaticDatas::SetLevel(StaticDatas::GetGameLevel() + 1);
  Engine::Current().scenes().Reload();
}

void GameCreatorController::OnMainMenuButtonClicked() {
  Engine::Current().scenes().Load(kMainMenuScene);
}

void GameCreatorController::OnQuit() { Navigation::SetSelectedMenu(Navigation::Menu::kHome); }

}  // namespace nook
