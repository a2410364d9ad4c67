/*
 * Declares how the game of traced words is made.
 */
#pragma once

#include "core/catalogue/game_module.h"

namespace nook::words {

GameModule WordTrailGame();

}  // namespace nook::words
