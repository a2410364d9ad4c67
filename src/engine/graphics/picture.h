#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/color.h"

namespace nook {

/// One pixel. Its colour is already multiplied by its alpha, so that filtering leaves no halo.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static Pixel From(Color color, float opacity = 1);
  bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  static Picture Blank(int width, int height, Pixel fill = {});

  bool empty() const { return pixels.empty(); }
  Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  /// A copy of another size in which each pixel is the average of the area that it covers.
  Picture Resized(int new_width, int new_height) const;
  /// Overwrites the pixels from (left, top) on; what falls outside is dropped.
  void Paste(const Picture& source, int left, int top);
};

/// A picture that a canvas can draw. Its key lets the canvas keep a copy of the right size.
class Sprite {
 public:
  explicit Sprite(Picture picture);

  const Picture& picture() const { return picture_; }
  std::uint32_t key() const { return key_; }

 private:
  Picture picture_;
  std::uint32_t key_;
};

}  // namespace nook
