#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/graphics/picture.h"

namespace nook {

/// A box of whole pixels; `right` and `bottom` lie just outside it.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  PixelBox Joined(PixelBox other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  PixelBox Within(PixelBox other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  bool operator==(const PixelBox&) const = default;
};

struct Vertex {
  Vec2 position;  // In pixels.
  Pixel color;
  Vec2 uv;  // In the atlas, 0 to 1. The atlas is white at (0, 0), which serves plain shapes.
};

/// One frame as triangles over the atlas. Only a change of clip starts a new batch.
struct DrawList {
  struct Batch {
    PixelBox clip;
    int first_index = 0;
    int index_count = 0;
  };

  int width = 0;
  int height = 0;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
};

}  // namespace nook
