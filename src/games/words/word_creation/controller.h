/*
 * Declares how the word-chain game is made, while its controller stays private.
 */
#pragma once

#include "core/catalogue/game_module.h"

namespace nook::words {

GameModule WordCreationGame();

}  // namespace nook::words
