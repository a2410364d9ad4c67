/*
 * Offers the anagram grid game as a module, without its controller class.
 */
#pragma once

#include "core/catalogue/game_module.h"

namespace nook::words_timed {

GameModule AnagramGridGame();

}  // namespace nook::words_timed
