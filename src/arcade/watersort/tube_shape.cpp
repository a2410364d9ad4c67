#include "arcade/watersort/tube_shape.h"

namespace nook::arcade::watersort {
namespace {

constexpr int kBottomSegments = 20;
constexpr int kBisections = 16;
constexpr Vec2 kStraightDown{0, 1};

/// A well-filled tube would spill long before it reaches the pouring tilt. So its liquid follows
/// only this share of the tilt, which reads as a flow towards the mouth.
constexpr float kTiltFollowedWhenFull = 0.8f;
constexpr float kUnitsThatCountAsFull = 3;
/// How far the surface may stand above the spout.
constexpr float kBrim = 14;

/// The part of a convex outline that lies at least `depth` along `down`.
Outline Below(const Outline& outline, Vec2 down, float depth) {
  Outline part;
  Vec2 previous = outline.back();
  for (Vec2 point : outline) {
    const float from = Dot(previous, down) - depth;
    const float to = Dot(point, down) - depth;
    if (from * to < 0) part.push_back(Lerp(previous, point, from / (from - to)));
    if (to >= 0) part.push_back(point);
    previous = point;
  }
  return part;
}

float Area(const Outline& outline) {
  float twice = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
  }
  return std::abs(twice) / 2;
}

/// The lowest part of the glass that has the given area.
Outline FilledTo(const Outline& glass, Vec2 down, float area) {
  float too_shallow = kTubeHeight;
  float too_deep = -kTubeHeight;
  for (int i = 0; i < kBisections; ++i) {
    const float depth = (too_shallow + too_deep) / 2;
    (Area(Below(glass, down, depth)) < area ? too_shallow : too_deep) = depth;
  }
  return Below(glass, down, too_shallow);
}

}  // namespace

Outline TubeOutline() {
  constexpr float kRadius = kTubeWidth / 2;
  Outline outline{{-kRadius, kTubeTop}};
  for (int i = 0; i <= kBottomSegments; ++i) {
    const float degrees = Lerp(270, 90, static_cast<float>(i) / kBottomSegments);
    outline.push_back(Vec2{0, kTubeBottom - kRadius} + Polar(degrees, kRadius));
  }
  outline.emplace_back(kRadius, kTubeTop);
  return outline;
}

std::vector<Outline> LiquidOutlines(const std::vector<LiquidData>& bands, float tilt) {
  const Outline glass = TubeOutline();
  std::vector<float> areas;
  float units = 0;
  for (const LiquidData& band : bands) {
    units += band.value;
    areas.push_back(Area(Below(glass, kStraightDown, SurfaceY(units))));
  }
  const float fullness = std::min(units / kUnitsThatCountAsFull, 1.0f);
  const Vec2 down = kStraightDown.Rotated(-tilt * Lerp(1, kTiltFollowedWhenFull, fullness));
  const float room = Area(Below(glass, down, Dot(Spout(tilt), down) - kBrim));

  std::vector<Outline> outlines;
  for (float area : areas) {
    const float squeezed = areas.back() > room ? area * room / areas.back() : area;
    outlines.push_back(FilledTo(glass, down, squeezed));
  }
  return outlines;
}

}  // namespace nook::arcade::watersort
