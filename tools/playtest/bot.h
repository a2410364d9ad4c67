#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/driver.h"

namespace nook::playtest {

/// How one game is played. A bot may read the level data and the game's state to learn the
/// answer, but acts only through the driver's input: its win proves that a finger can win.
struct BotInfo {
  /// The menu name, or an assessment test's module path.
  std::string name;
  /// Passes the instruction and plays the open level to its win screen, or fails. On the way it
  /// calls Checkpoint with "instruction" (if the game has one), "play" and "end".
  std::function<void(Driver&)> solve;

  /// The catalogue supplies these two for the games of the "Games" scene. `open` stores what the
  /// menus would have stored and calls Driver::Load.
  std::function<int(Driver&)> count_levels{};
  std::function<void(Driver&, int level)> open{};
  /// For a game with a scene of its own: whether it is on screen, however it got there.
  std::function<bool(Driver&)> is_open{};
  /// The clock ends the level or run some time after the bot's last input, as a board that
  /// slides on to its end line or a word's last minute does: its win comes without an input.
  bool ends_by_itself = false;
};

/// Defining one at namespace scope, in a file under bots/, adds it to playtest:
///
///   const Bot kBot({.name = "MISSING LETTER", .solve = Solve});
struct Bot : BotInfo {
  explicit Bot(BotInfo info);

  static std::vector<const Bot*>& All();
  static const Bot* Find(std::string_view name);
};

/// A walk through screens that belong to no level, with a Checkpoint at each. The sweep audits
/// them and the gallery pictures them. It is given a driver that has not started yet.
///
///   const Tour kTour("Main menu", WalkMenus);
struct Tour {
  Tour(std::string tour_name, std::function<void(Driver&)> tour_walk);

  static std::vector<const Tour*>& All();

  std::string name;
  std::function<void(Driver&)> walk;
};

}  // namespace nook::playtest
