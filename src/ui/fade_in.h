#pragma once

#include "engine/scene/node.h"

namespace nook::ui {

/// From transparent, after a short random delay, so that neighbours do not arrive as one.
void FadeInSoon(Node& node, float seconds = 0.5f);

}  // namespace nook::ui
