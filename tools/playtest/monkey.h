#pragma once

#include "playtest/driver.h"

namespace nook::playtest {

/// A monkey that stays mostly keeps its finger off the ways out, and so gets further into a game.
enum class Temper { kRoaming, kStaying };

/// Makes that many random taps, drags, key presses and waits, starting the program whenever it is
/// not running. Fails when the program logs an error.
void RunMonkey(Driver& driver, int actions, Random& random, Temper temper = Temper::kRoaming);
/// One such action, whatever comes of it.
void MonkeyAround(Driver& driver, Random& random, Temper temper);

/// The visible nodes that answer a finger, covered or not.
std::vector<Node*> VisibleControls(Driver& driver);
/// Whether its name or its place in the top left corner suggests that a control leaves the screen.
bool LooksLikeWayOut(const Node& control);
/// Lets time pass in the longest frames that the engine takes whole, as on a slow device.
void Linger(Driver& driver, float seconds);

}  // namespace nook::playtest
