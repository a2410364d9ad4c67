/*
 * Small calculations on rectangles, ranges, segments and whole numbers. They keep no state, and
 * the random ones draw from the generator passed in.
 */
#include "core/helpers/extensions.h"

#include <algorithm>
#include <limits>

#include "engine/base/random.h"
#include "engine/scene/node.h"

namespace nook {

bool RectTransformExtensions::Overlaps(const Node& a, const Node& b) {
  return a.WorldRect().Overlaps(b.WorldRect());
}

namespace VectorExtensions {

// The ends are sorted first, so a range of (5, 2) draws like (2, 5).
float RandomWithIn(Vec2 range, Random& random) {
  return random.Range(std::min(range.x, range.y), std::max(range.x, range.y));
}

int RandomWithIn(int x, int y, Random& random) {
  return random.Range(std::min(x, y), std::max(x, y));
}

float Lerb(Vec2 range, float value) {
  return Lerp(range.x, range.y, std::clamp(value, 0.0f, 1.0f));
}

float Clamp(Vec2 range, float value) {
  // Written out because std::clamp is undefined when the lower end exceeds the upper.
  return value < range.x ? range.x : std::min(value, range.y);
}

NearestPoint GetNearestPointToVector(Vec2 segment, Vec2 point) {
  // The share of the segment at which the point projects onto it: for (4, 0) and (1, 3) it is 4 /
  // 16, so the nearest point is (1, 0). An empty segment would divide by zero.
  const float along = segment == Vec2{} ? 0 : Dot(point, segment) / Dot(segment, segment);
  const Vec2 nearest = segment * std::clamp(along, 0.0f, 1.0f);
  // A point on an end itself makes no angle with the segment, and so counts as lying along it.
  const bool end_nearest = (along <= 0 || along >= 1) && point != nearest;
  return {nearest, Distance(nearest, point), end_nearest};
}

}  // namespace VectorExtensions

int PrimitiveExtensions::FloorTo(int value, int digit) {
  int unit = 1;
  // Nine digits at most keep the unit within an int. FloorTo(1987, 2) divides by 100 and gives
  // 1900.
  for (int i = 0; i < std::min(digit, std::numeric_limits<int>::digits10); ++i) unit *= 10;
  return value / unit * unit;
}

}  // namespace nook
