#pragma once

#include "ui/buttons.h"

// How the answers of a question run move. They are slower than the motions of other screens,
// because the player has to see which answer was the right one.
namespace nook::ui {

/// From the start of a swell to its end.
inline constexpr float kSwellSeconds = 1;

/// Grows by a fifth, or by less where that would cover its neighbours, and comes back.
Tween Swell(Node& answer);
/// A right or hinted answer swells, and a wrong one shakes.
void MoveAnswer(Node& answer, Verdict verdict);
/// Like ShrinkOut(), but cuts short a swell that would bring the answer back.
void ShrinkAnswer(Node& answer, float delay, float seconds = 0.3f);

}  // namespace nook::ui
