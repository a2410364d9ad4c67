#pragma once

#include "playtest/batch.h"

namespace nook::playtest {

/// The bot plays the open level up to its win screen and no further. Gives the number of the last
/// input before that screen, counted as Driver::inputs counts them, which is the winning one or
/// comes after it.
int PlayToWinScreen(Driver& driver);

/// Plays a level twice. The first time its celebration runs to the end before the program quits;
/// the second time the program dies right after the winning input, with no chance to save more.
/// After a new start, both must keep the same progress and rewards.
void QuitAfterWin(const Run& run, Driver& driver);

}  // namespace nook::playtest
