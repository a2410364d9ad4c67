/*
 * Keeps a table of named outlines, which is the one source for both the list of valid names and
 * the lookup by name. The corners are given around the origin with y pointing down, and stay
 * within 1 of it on either axis, so a caller only has to scale and move them. Some are written
 * out, the others are computed by the helpers when the table is first used.
 */
#include "assessment/object_match/shapes.h"

#include <cmath>
#include <numbers>

namespace nook::assessment {
namespace {

using Outline = std::vector<Vec2>;

constexpr float kFullTurn = 360;
constexpr int kCurveCorners = 64;

/// Corners around `centre`, starting at the top; every second one lies at the inner radius.
Outline Ring(int corners, float outer, float inner, Vec2 centre = {}) {
  Outline outline;
  for (int corner = 0; corner < corners; ++corner) {
    const float degrees = kFullTurn * static_cast<float>(corner) / static_cast<float>(corners);
    // Equal radii give a regular polygon. Ring(10, 1, 0.46f) sets corners 36 degrees apart, which
    // makes a star of five points, and Ring(4, 1, 0.68f) a diamond that is taller than wide.
    outline.push_back(centre + Polar(degrees, corner % 2 == 0 ? outer : inner));
  }
  return outline;
}

/// Two half circles on the upper sides of a square that stands on its corner.
Outline Heart() {
  constexpr int kLobeCorners = 20;
  constexpr float kRadius = 0.55f;
  // Half the diagonal of a square whose side is the lobes' diameter, halved once more: about 0.39.
  // The lobes' centres lie this far to the left and right, and the lower tip three times as far
  // below them, at y = 0.87.
  constexpr float kReach = kRadius / std::numbers::sqrt2_v<float>;
  constexpr float kLobeY = -0.3f;
  Outline outline{{0, kLobeY + 3 * kReach}};
  const auto add_lobe = [&outline](float x, float from_degrees, int first) {
    for (int corner = first; corner <= kLobeCorners; ++corner) {
      const float turned = kFullTurn / 2 * static_cast<float>(corner) / kLobeCorners;
      outline.push_back(Vec2{x, kLobeY} + Polar(from_degrees + turned, kRadius));
    }
  };
  // The left half circle runs from about (-0.78, 0.09) over the top to the notch at (0, -0.69).
  // The right one begins at that same notch, so it starts with corner 1 to avoid a double point.
  add_lobe(-kReach, -135, 0);
  add_lobe(kReach, -45, 1);
  return outline;
}

Outline Cross() {
  // The two outer corners of the upper arm and the notch to its right. Four quarter turns make
  // twelve corners, and the notch to the left of the upper arm comes from the last turn.
  constexpr Vec2 kArm[] = {{-0.32f, -0.9f}, {0.32f, -0.9f}, {0.32f, -0.32f}};
  Outline outline;
  for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
    for (const Vec2 corner : kArm) outline.push_back(corner.Rotated(degrees));
  }
  return outline;
}

struct Shape {
  const char* name;
  // In order along the edge, as the figure is filled and stroked from this list.
  Outline outline;
};

const std::vector<Shape>& Shapes() {
  // Built once, at the first call, and kept, so the reference stays valid. A new row is enough to
  // add a shape, but its name has to be unique, since the lookup takes the first match.
  static const std::vector<Shape> kShapes = {
      {"circle", Ring(kCurveCorners, 0.92f, 0.92f)},
      {"square", {{-0.8f, -0.8f}, {0.8f, -0.8f}, {0.8f, 0.8f}, {-0.8f, 0.8f}}},
      {"triangle", {{0, -0.85f}, {0.95f, 0.8f}, {-0.95f, 0.8f}}},
      {"diamond", Ring(4, 1, 0.68f)},
      {"hexagon", Ring(6, 0.96f, 0.96f)},
      {"star", Ring(10, 1, 0.46f, {0, 0.08f})},
      {"heart", Heart()},
      {"cross", Cross()},
      {"arrow",
       {{0, -0.95f},
        {0.85f, 0},
        {0.36f, 0},
        {0.36f, 0.9f},
        {-0.36f, 0.9f},
        {-0.36f, 0},
        {-0.85f, 0}}},
      {"crown",
       {{-0.95f, -0.6f},
        {-0.42f, 0},
        {0, -0.8f},
        {0.42f, 0},
        {0.95f, -0.6f},
        {0.75f, 0.75f},
        {-0.75f, 0.75f}}},
  };
  return kShapes;
}

}  // namespace

std::vector<std::string> ShapeNames() {
  std::vector<std::string> names;
  for (const Shape& shape : Shapes()) names.emplace_back(shape.name);
  return names;
}

std::vector<Vec2> ShapeOutline(std::string_view name) {
  for (const Shape& shape : Shapes()) {
    // Compares the text, as `name` is a string_view. The outline is returned as a copy, which
    // FigureView scales in place without touching the table.
    if (shape.name == name) return shape.outline;
  }
  // An unknown name gives no corners rather than an error; the names in the level data are checked
  // when it is read.
  return {};
}

}  // namespace nook::assessment
