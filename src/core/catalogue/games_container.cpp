/*
 * Flattens the groups of a catalogue into one list, where a game's position is its number, and
 * answers lookups from it. Install() has to run before the lookups can find anything.
 */
#include "core/catalogue/games_container.h"

#include <algorithm>

#include "engine/base/lists.h"

namespace nook {

void GamesContainer::Install(Catalogue catalogue) {
  for (SceneRow& scene : catalogue.scenes) {
    Engine::Current().scenes().Register(scene.name, std::move(scene.create));
  }
  // Numbering starts again at 0. After a first group of three games, the second group's first game
  // is number 3.
  games_.clear();
  for (GameGroup& group : catalogue.groups) {
    for (GameRow& game : group.games) {
      // Copied, not moved, because the other rows of the group need it too.
      game.heading = group.heading;
      games_.push_back(std::move(game));
    }
  }
  tests_ = std::move(catalogue.tests);
  assessment_page_ = std::move(catalogue.assessment_page);
}

const GameRow& GamesContainer::GetGame(int game_number) const {
  return ItemAt(games_, game_number, "game");
}

const GameModule& GamesContainer::GetTest(std::string_view path) const {
  const auto found = std::ranges::find(tests_, path, &TestRow::path);
  Require(found != tests_.end(), "there is no test \"{}\"", path);
  return found->module;
}

int GamesContainer::NumberOf(std::string_view name) const {
  const auto found = std::ranges::find(games_, name, &GameRow::name);
  // If two games share a name, the first one is found.
  return found == games_.end() ? -1 : static_cast<int>(found - games_.begin());
}

bool GamesContainer::HasGame(int game_number) const { return IsIndex(games_, game_number); }

}  // namespace nook
