/*
 * Passes the player's choice between scenes through named entries in the engine's store, so it
 * does not depend on objects that a scene owns. ChooseGame writes the game's entries and
 * ChooseLevel builds on them, so a game has to be chosen before a level.
 */
#include "core/settings/navigation.h"

#include "core/catalogue/games_container.h"
#include "core/settings/static_datas.h"
#include "engine/base/strings.h"
#include "engine/services/store.h"

namespace nook {
namespace {

constexpr char kHome[] = "Home";

Store& Stored() { return Engine::Current().store(); }
// "Chess" gives "ChessisVisit". The name goes in untrimmed, so marking and asking need the same
// spelling.
std::string VisitKey(std::string_view game_name) { return std::string(game_name) + "isVisit"; }

}  // namespace

std::string Navigation::LoadSceneName() { return Stored().GetString("LoadSceneName"); }
void Navigation::SetLoadSceneName(std::string_view scene) {
  Stored().SetString("LoadSceneName", scene);
}

std::string Navigation::LoadModuleName() { return Stored().GetString("LoadModuleName"); }
void Navigation::SetLoadModuleName(std::string_view module) {
  Stored().SetString("LoadModuleName", module);
}

// ChooseGame stores the name as the catalogue has it; spaces around it are dropped on reading.
std::string Navigation::GameName() { return Trim(Stored().GetString("GameName")); }
std::string Navigation::PlayedGameName() {
  return Engine::Current().scenes().name() == kAssessmentScene ? "" : GameName();
}
std::string Navigation::CurrentSelectGameName() {
  return Trim(Stored().GetString("CurrentSelectGameName"));
}
int Navigation::GameNumber() { return Stored().GetInt("GameNumber"); }

Navigation::Menu Navigation::SelectedMenu() {
  // Nothing stored counts as the home menu, and any text other than kHome as the level menu.
  return Stored().GetString("SelectedMenu", kHome) == kHome ? Menu::kHome : Menu::kSubLevelMenu;
}
void Navigation::SetSelectedMenu(Menu menu) {
  Stored().SetString("SelectedMenu", menu == Menu::kHome ? kHome : "SubLevelMenu");
}

bool Navigation::IsVisited(std::string_view game_name) {
  return Stored().GetInt(VisitKey(game_name)) == 1;
}
void Navigation::MarkVisited(std::string_view game_name) {
  Stored().SetInt(VisitKey(game_name), 1);
}

void Navigation::ChooseGame(int game_number) {
  const GameRow& game = GamesContainer::Instance().GetGame(game_number);
  Stored().SetString("CurrentSelectGameName", game.name);
  Stored().SetString("GameName", game.name);
  Stored().SetInt("GameNumber", game_number);
  StaticDatas::SetCurrentSelectPuzzle(game_number);
  // A game without a route leaves the scene and menu of the previous choice in place until
  // ChooseLevel replaces them.
  if (!game.route) return;
  SetLoadSceneName(game.route->sceneName);
  SetSelectedMenu(Menu::kHome);
  // Without a value of its own, a game leaves the one stored earlier.
  if (game.route->mergeGameValue) StaticDatas::SetMergeGameValue(*game.route->mergeGameValue);
}

void Navigation::ChooseLevel(int level) {
  // Reads the name that ChooseGame stored, which is why that call has to come first.
  SetLoadModuleName(GameName());
  SetSelectedMenu(Menu::kSubLevelMenu);
  SetLoadSceneName(kGamesScene);
  StaticDatas::SetLevel(level);
}

}  // namespace nook
