#pragma once

#include "engine/base/geometry.h"

namespace nook {

class Node;
class Random;

/// A point in space, for what has a depth as well.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr bool operator==(const Vec3&) const = default;

  constexpr Vec3 WithX(float new_x) const { return {new_x, y, z}; }
  constexpr Vec3 WithY(float new_y) const { return {x, new_y, z}; }
  constexpr Vec3 WithZ(float new_z) const { return {x, y, new_z}; }
  constexpr Vec3 WithXY(float new_x, float new_y) const { return {new_x, new_y, z}; }
  constexpr Vec3 WithXZ(float new_x, float new_z) const { return {new_x, y, new_z}; }
  constexpr Vec3 WithYZ(float new_y, float new_z) const { return {x, new_y, new_z}; }
  /// Its place on the ground, seen from above.
  constexpr Vec2 ToXZ() const { return {x, z}; }
};

namespace RectTransformExtensions {

/// Whether the boxes of two nodes overlap on the canvas. A mirrored node counts like any other.
bool Overlaps(const Node& a, const Node& b);

}  // namespace RectTransformExtensions

/// A vector taken as the range from its x to its y, or as a segment from the origin.
namespace VectorExtensions {

/// The point at height `y` over a place on the ground.
constexpr Vec3 ToXZtoXYZ(Vec2 ground, float y = 0) { return {ground.x, y, ground.y}; }

float RandomWithIn(Vec2 range, Random& random);
/// From the smaller end up to but without the larger.
int RandomWithIn(int x, int y, Random& random);
/// The number `value` of the way through the range, and never outside it.
float Lerb(Vec2 range, float value);
float Clamp(Vec2 range, float value);

struct NearestPoint {
  Vec2 point;
  float distance = 0;
  bool endNearest = false;
};
NearestPoint GetNearestPointToVector(Vec2 segment, Vec2 point);

}  // namespace VectorExtensions

namespace PrimitiveExtensions {

/// `value` with its last `digit` digits (0 to 9 of them) turned into zeros.
int FloorTo(int value, int digit);

}  // namespace PrimitiveExtensions

}  // namespace nook
