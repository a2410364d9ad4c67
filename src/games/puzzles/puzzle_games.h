#pragma once

#include "core/catalogue/game_module.h"

// The catalogue's entries for the brain puzzles.
namespace nook::puzzles {

GameModule MathPuzzlesGame();
GameModule ShapePuzzlesGame();
GameModule ClockPuzzlesGame();
GameModule TicTokPuzzlesGame();
GameModule ConcentrationGame();
GameModule AnalogyGame();
GameModule PictureMemoryGame();
GameModule SpatialClockGame();
GameModule SpatialGridGame();

/// Three of the games as assessment tests, on data of their own. None of them touches "GameLevel";
/// the grid test plays the level stored under "SpatialGridLevel".
GameModule AnalogyTest();
GameModule SpatialClockTest();
GameModule SpatialGridTest();

}  // namespace nook::puzzles
