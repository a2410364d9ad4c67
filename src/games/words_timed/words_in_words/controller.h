/*
 * Gives other code the game's module without showing the controller class behind it.
 */
#pragma once

#include "core/catalogue/game_module.h"

namespace nook::words_timed {

GameModule WordsInWordsGame();

}  // namespace nook::words_timed
