#pragma once

#include "hub/board/number_screen.h"
#include "playtest/driver.h"

// What the bots and tests of the hub's games share.
namespace nook::playtest {

/// Whether the hub or its splash is open for this game.
bool IsHubOpenFor(Driver& driver, hub::GameId game);

/// Stores the main menu's choice of a game, and marks its tutorial and guides as seen.
void ChooseWithoutGuides(Driver& driver, hub::GameId game);

/// Answers the level-up and sign-in dialogs that are open.
void DismissAwards(Driver& driver);

/// Waits until a move has been played out, and says whether the game goes on.
bool AwaitTurn(Driver& driver, const hub::NumberScreen& screen);

}  // namespace nook::playtest
