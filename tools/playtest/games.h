#pragma once

#include <string>
#include <vector>

#include "playtest/driver.h"

/// What the driver knows of the shell: its catalogue, its stored choices and its videos.
namespace nook::playtest {

struct Playable {
  std::string name;
  int levels = 0;
};

/// The menu names, then the assessment tests by module path, then whatever else has a bot.
std::vector<Playable> ListGames(Driver& driver);
void OpenGame(Driver& driver, const std::string& name, int level);
/// Empty when the player is in no game.
std::string GameOnScreen(Driver& driver);

/// Makes every rewarded video end as `outcome` says at that time.
void ScriptVideos(Engine& engine, const VideoOutcome& outcome);

}  // namespace nook::playtest
