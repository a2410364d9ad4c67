#pragma once

#include "engine/base/geometry.h"

namespace nook {

class Node;
class Random;

namespace RectTransformExtensions {

/// Whether the boxes of two nodes overlap on the canvas. A mirrored node counts like any other.
bool Overlaps(const Node& a, const Node& b);

}  // namespace RectTransformExtensions

/// A vector taken as the range from its x to its y, or as a segment from the origin.
namespace VectorExtensions {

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
