/*
 * Declares the function that hands this puzzle to the catalogue.
 */
#pragma once

#include "core/catalogue/game_module.h"

namespace nook::words {

GameModule LetterShuffleGame();

}  // namespace nook::words
