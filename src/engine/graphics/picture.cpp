/*
 * Holds the pixel work behind pictures and sprites: converting colours, resizing, pasting and
 * making keys. Resizing runs one row-averaging pass twice, each pass turning rows into columns, so
 * the second pass handles the height. Averages are right at transparent edges because the colours
 * are already multiplied by alpha.
 */
#include "engine/graphics/picture.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace nook {
namespace {

// Clamping comes first, so that even 255 plus a half still truncates to 255 and the cast stays in
// range.
std::uint8_t ToByte(float value) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): right from 0 up, and quicker than lround.
  return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f);
}

// Resamples the rows to `length` and turns them into columns; twice over, that resizes a picture.
Picture ResampleAndTranspose(const Picture& source, int length) {
  Picture result = Picture::Blank(source.height, length);
  const float step = static_cast<float>(source.width) / length;
  for (int y = 0; y < source.height; ++y) {
    for (int i = 0; i < length; ++i) {
      // Result pixel i covers source columns from `from` to `to`, each weighted by its overlap.
      // Going from 3 columns to 2, the step is 1.5, and the first result takes 2/3 of column 0 and
      // 1/3 of column 1.
      const float from = i * step;
      const float to = from + step;
      std::array<float, 4> sum{};
      for (int x = static_cast<int>(from); x < to && x < source.width; ++x) {
        const float share = (std::min<float>(x + 1, to) - std::max<float>(x, from)) / step;
        const Pixel pixel = source.at(x, y);
        sum[0] += pixel.r * share;
        sum[1] += pixel.g * share;
        sum[2] += pixel.b * share;
        sum[3] += pixel.a * share;
      }
      result.at(y, i) = {ToByte(sum[0]), ToByte(sum[1]), ToByte(sum[2]), ToByte(sum[3])};
    }
  }
  return result;
}

std::uint32_t Fingerprint(const Picture& picture) {
  const std::string_view bytes(reinterpret_cast<const char*>(picture.pixels.data()),
                               picture.pixels.size() * sizeof(Pixel));
  // The width is added because a 2 by 3 and a 3 by 2 picture can hold the same bytes.
  return static_cast<std::uint32_t>(std::hash<std::string_view>{}(bytes) + picture.width);
}

}  // namespace

Pixel Pixel::From(Color color, float opacity) {
  // Half-transparent red at opacity 0.5 has alpha 63.75, so red and alpha both become 64. Capping
  // the colour at 1 keeps it from exceeding alpha.
  const float alpha = std::clamp(color.a * opacity, 0.0f, 1.0f) * 255;
  const auto channel = [alpha](float value) { return ToByte(std::min(value, 1.0f) * alpha); };
  return {channel(color.r), channel(color.g), channel(color.b), ToByte(alpha)};
}

Picture Picture::Blank(int width, int height, Pixel fill) {
  return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height, fill)};
}

Picture Picture::Resized(int new_width, int new_height) const {
  return ResampleAndTranspose(ResampleAndTranspose(*this, new_width), new_height);
}

void Picture::Paste(const Picture& source, int left, int top) {
  // The bounds are cut to both pictures, so with left at -2 the first column read is source column
  // 2.
  for (int y = std::max(0, top); y < std::min(height, top + source.height); ++y) {
    for (int x = std::max(0, left); x < std::min(width, left + source.width); ++x) {
      at(x, y) = source.at(x - left, y - top);
    }
  }
}

// The key is taken from the member, since the argument has been moved from by then. This relies on
// picture_ being declared before key_.
Sprite::Sprite(Picture picture) : picture_(std::move(picture)), key_(Fingerprint(picture_)) {}

}  // namespace nook
