/*
 * Translates between a game's name and the shell's own ways of opening it, and scripts the outcome
 * of its videos. A name may stand for a game in the catalogue, an assessment test or something
 * that only a bot can open, and a bot's own functions take precedence over the general rules.
 * Opening stores the choice in `Navigation` before a scene is loaded, and finding the game on
 * screen reads the same choices back.
 */
#include "playtest/games.h"

#include "core/ads/ads_manager.h"
#include "core/ads/local_ad_provider.h"
#include "core/catalogue/games_container.h"
#include "core/catalogue/level_info_container.h"
#include "core/settings/navigation.h"
#include "engine/base/lists.h"
#include "playtest/bot.h"

namespace nook::playtest {
namespace {

/// The local provider, except that a video ends by itself in the next frame.
class ScriptedVideos : public LocalAdProvider {
 public:
  // Keeps a reference, not a copy, so that the outcome is the one in force when a video ends. The
  // variable behind it must outlive this provider.
  explicit ScriptedVideos(const VideoOutcome& outcome) : outcome_(outcome) {}

 private:
  void PlayVideo(AdFormat format) override {
    AfterReal(0, [this, format] {
      // A failure is reported as an event and never reaches `FinishVideo`. An outcome that is
      // neither failed nor earned finishes the video without the reward.
      if (outcome_ == VideoOutcome::kFailed) return Report(format, AdEvent::kFailedToShow);
      FinishVideo(format, outcome_ == VideoOutcome::kEarned);
    });
  }

  const VideoOutcome& outcome_;
};

GamesContainer& Games(Driver& driver) { return driver.engine().Service<GamesContainer>(); }

std::vector<std::string> PlayableNames(Driver& driver) {
  const GamesContainer& games = Games(driver);
  std::vector<std::string> names;
  for (const GameRow& game : games.GamesList()) names.push_back(game.name);
  for (const TestRow& test : games.tests()) names.push_back(test.path);
  for (const Bot* bot : Bot::All()) {
    // A bot adds a name only if it can open the game itself, and only if the catalogue has not
    // listed that name already.
    if (bot->open && !Has(names, bot->name)) names.push_back(bot->name);
  }
  return names;
}

int CountLevels(Driver& driver, const std::string& name) {
  const Bot* bot = Bot::Find(name);
  if (bot != nullptr && bot->count_levels) return bot->count_levels(driver);
  const int number = Games(driver).NumberOf(name);
  // The number must be tested first, since a negative one is no game to look up. A test, or a game
  // with a route of its own, counts as one level.
  if (number < 0 || Games(driver).GetGame(number).route) return 1;
  return driver.engine().Service<LevelInfoContainer>().GetLevelInfoList(number).totalLevel;
}

}  // namespace

std::vector<Playable> ListGames(Driver& driver) {
  std::vector<Playable> games;
  for (const std::string& name : PlayableNames(driver)) {
    games.push_back({name, CountLevels(driver, name)});
  }
  return games;
}

void OpenGame(Driver& driver, const std::string& name, int level) {
  if (!Has(PlayableNames(driver), name)) driver.Fail(fmt::format("there is no game \"{}\"", name));
  // A game with bad data counts no levels; opening its first then shows how it copes.
  const int levels = CountLevels(driver, name);
  // Levels count from 0: with five, 0 to 4 pass. With none, the limit is raised to 1, so level 0
  // still passes and level 1 fails.
  if (level < 0 || level >= std::max(levels, 1)) {
    driver.Fail(fmt::format("\"{}\" has no level {} (it has {})", name, level, levels));
  }
  const int number = Games(driver).NumberOf(name);
  if (number >= 0) Navigation::ChooseGame(number);
  if (const Bot* bot = Bot::Find(name); bot != nullptr && bot->open)
    return bot->open(driver, level);

  // The name was found in the list and names that a bot opens have returned above, so one without
  // a number can only be the path of a test. A game with a route skips `ChooseLevel`.
  if (number < 0) {
    Navigation::SetLoadModuleName(name);
    Navigation::SetLoadSceneName(kAssessmentScene);
  } else if (!Games(driver).GetGame(number).route) {
    Navigation::ChooseLevel(level);
  }
  driver.Load(Navigation::LoadSceneName());
}

// The order of the questions matters. Bots are asked first, as one may know its game in a scene
// that the later rules would credit to another. The stored choice is the last resort, for a scene
// that no route claims.
std::string GameOnScreen(Driver& driver) {
  if (!driver.running()) return "";
  for (const Bot* bot : Bot::All()) {
    if (bot->is_open && bot->is_open(driver)) return bot->name;
  }
  if (driver.scene() == kAssessmentScene) return Navigation::LoadModuleName();
  if (driver.scene() == kGamesScene) return Games(driver).GetGame(Navigation::GameNumber()).name;
  for (const GameRow& game : Games(driver).GamesList()) {
    if (game.route && game.route->sceneName == driver.scene()) return game.name;
  }
  return driver.scene() == kMainMenuScene ? "" : Navigation::CurrentSelectGameName();
}

void ScriptVideos(Engine& engine, const VideoOutcome& outcome) {
  engine.Service<AdsManager>().Init<ScriptedVideos>(outcome);
}

}  // namespace nook::playtest
