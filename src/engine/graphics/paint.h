#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace nook {

/// What a shape is filled with: one colour, or a gradient across the shape's bounds.
struct Paint {
  Paint() = default;
  Paint(Color color) : from(color), to(color) {}

  static Paint Vertical(Color top, Color bottom) { return {top, bottom, false}; }
  static Paint Horizontal(Color left, Color right) { return {left, right, true}; }

  bool operator==(const Paint&) const = default;

  Color from;
  Color to;
  bool horizontal = false;

 private:
  Paint(Color start, Color end, bool across) : from(start), to(end), horizontal(across) {}
};

/// The radii of a box's corners.
struct Corners {
  Corners(float all = 0) : Corners(all, all, all, all) {}
  Corners(float tl, float tr, float br, float bl)
      : top_left(tl), top_right(tr), bottom_right(br), bottom_left(bl) {}

  bool operator==(const Corners&) const = default;

  float top_left;
  float top_right;
  float bottom_right;
  float bottom_left;
};

}  // namespace nook
