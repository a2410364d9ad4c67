/*
 * Offers the game as a module while its controller class stays private.
 */
#pragma once

#include "core/catalogue/game_module.h"

namespace nook::words {

GameModule ThreeLettersGame();

}  // namespace nook::words
