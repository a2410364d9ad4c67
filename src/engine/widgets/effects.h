#pragma once

#include "engine/scene/node.h"

// Short flourishes over a node. Each lies outside the layout, takes no touches, runs on real time
// and removes itself when it is over.
namespace nook {

/// A ring of sparks from a point of the canvas, reaching about `radius` units.
Node& PlaySparks(Node& parent, Vec2 world, Color color = kWhite, float radius = 160);

/// Coloured paper thrown up from a point of the canvas, which flutters down.
Node& PlayConfetti(Node& parent, Vec2 world);

/// A band of light that sweeps once across `target`, whose corners have that radius.
Node& PlayShine(Node& target, float radius = 0, float seconds = 0.6f);

}  // namespace nook
