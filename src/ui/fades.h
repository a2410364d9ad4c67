#pragma once

#include "engine/scene/node.h"

namespace nook::ui {

inline constexpr float kSlowFade = 0.5f;
inline constexpr float kQuickFade = 0.3f;

/// The flickering fade of question screens. It replaces whatever the node was doing.
Tween Fade(Node& node, float opacity, float seconds = kSlowFade, Ease ease = Ease::kInBounce);
/// From transparent, after a short random delay, so that neighbours do not arrive as one.
void FadeInSoon(Node& node, float seconds = kSlowFade);

}  // namespace nook::ui
