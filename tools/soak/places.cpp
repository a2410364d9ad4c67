/*
 * Lists the places where a trial can begin, and brings a driver into one of them. Enter opens a
 * game or scene, and Lead then plays on, counting frames through the driver's tick hook. When the
 * frames run out, the hook throws to unwind the bot or tour from wherever it is.
 */
#include "soak/places.h"

#include <filesystem>

#include "app/catalogue.h"
#include "core/settings/navigation.h"
#include "engine/input/input.h"
#include "playtest/bot.h"
#include "playtest/games.h"

namespace nook::soak {
namespace {

using playtest::Tour;

/// Takes the finger away from a bot, between two frames.
struct Interruption {};

}  // namespace

void Place::Enter(Driver& driver, int level) const {
  if (kind == Kind::kGame) driver.Open(name, level);
  if (kind == Kind::kScene) driver.Load(name);
}

bool Place::Lead(Driver& driver, int frames) const {
  driver.engine();  // A tour begins by storing things.
  driver.tick = [&frames](Engine& engine, float seconds) {
    // With 2 frames allowed, two ticks run and the third throws; with 0 the first one does.
    if (--frames < 0) throw Interruption();
    engine.Tick(seconds);
  };
  bool finished = false;
  try {
    if (kind == Kind::kGame) driver.Solve();
    if (kind == Kind::kTour) (*std::ranges::find(Tour::All(), name, &Tour::name))->walk(driver);
    finished = kind != Kind::kScene;
  } catch (const Interruption&) {
    finished = false;
  } catch (const Failure&) {
    finished = false;
  }
  // The hook refers to a parameter of this call, so it must be gone before Start and before the
  // return.
  driver.tick = nullptr;
  if (!driver.running()) driver.Start();
  // The interruption may come in the middle of a touch.
  if (driver.engine().input().held()) driver.Release();
  return finished;
}

std::vector<Place> AllPlaces() {
  Driver driver;
  std::vector<Place> places;
  for (const playtest::Playable& game : playtest::ListGames(driver)) {
    places.push_back({Place::Kind::kGame, game.name, game.levels});
  }
  for (const SceneRow& scene : MakeCatalogue().scenes) {
    // These two are nothing but a frame for a game or a test.
    if (scene.name == kGamesScene || scene.name == kAssessmentScene) continue;
    places.push_back({Place::Kind::kScene, scene.name});
  }
  for (const Tour* tour : Tour::All()) places.push_back({Place::Kind::kTour, tour->name});
  return places;
}

void Reinstall(Driver& driver) {
  // Quitting first keeps the folder from being emptied under a running program.
  driver.Quit();
  std::filesystem::remove_all(driver.user_folder());
}

}  // namespace nook::soak
