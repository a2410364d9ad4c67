#pragma once

#include <vector>

#include "arcade/watersort/rules.h"
#include "engine/base/geometry.h"

namespace nook::arcade::watersort {

// A tube's own coordinates have their origin in the middle of the tube. The board scales them.
inline constexpr float kTubeWidth = 132;
inline constexpr float kUnitHeight = 108;
inline constexpr float kTubeHeight = kCapacity * kUnitHeight + 60;
inline constexpr float kTubeTop = -kTubeHeight / 2;
inline constexpr float kTubeBottom = kTubeHeight / 2;

/// How far a tube leans over another to pour, in degrees.
inline constexpr float kPourTilt = 82;

using Outline = std::vector<Vec2>;

/// The glass, from the left of its mouth down round the bottom to the right of its mouth.
Outline TubeOutline();

/// The height of the surface in an upright tube.
constexpr float SurfaceY(float units) { return kTubeBottom - units * kUnitHeight; }

/// The edge of the mouth that liquid leaves by when the tube leans clockwise by `tilt` degrees.
constexpr Vec2 Spout(float tilt) { return {tilt < 0 ? -kTubeWidth / 2 : kTubeWidth / 2, kTubeTop}; }

/// Where the liquid lies in a tube that leans clockwise by `tilt` degrees: for each band, from the
/// bottom up, the convex outline of that band together with all those below it.
std::vector<Outline> LiquidOutlines(const std::vector<LiquidData>& bands, float tilt);

}  // namespace nook::arcade::watersort
