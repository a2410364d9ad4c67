/*
 * Declares how the game of words with blanks is made.
 */
#pragma once

#include "core/catalogue/game_module.h"

namespace nook::words {

GameModule WordPlusWordsGame();

}  // namespace nook::words
