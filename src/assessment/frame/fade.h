#pragma once

#include "engine/scene/node.h"

namespace nook::assessment {

inline constexpr float kSlowFade = 0.5f;
inline constexpr float kQuickFade = 0.3f;

/// The fade of all assessment screens. It replaces whatever the node was doing.
Tween Fade(Node& node, float opacity, float seconds = kSlowFade, Ease ease = Ease::kInBounce);

}  // namespace nook::assessment
