/*
 * Draws triangles in software, batch by batch in list order, each blended over what is already
 * there. Vertices become fixed-point corners; a triangle works out how its colour and atlas place
 * change per pixel, then finds the span of each row and fills it. Positions and edges use whole
 * numbers, so coverage is exact, while colours and atlas places use floats.
 */
#include "engine/graphics/rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

namespace nook {
namespace {

constexpr std::int64_t kSubpixels = 256;
// At this limit a coordinate is 2.56e8 subpixels and a difference at most 5.12e8, so a product
// stays near 2.6e17, well below the 9.2e18 that 64 bits allow.
constexpr float kFarthest = 1e6f;  // Pixels; keeps the products of coordinates within 64 bits.
constexpr float kFull = 255;

// Red, green, blue and alpha from 0 to 255, then the place in the atlas in texels.
using Values = std::array<float, 6>;
using Channels = std::array<float, 4>;
constexpr int kAlpha = 3;
constexpr int kU = 4;
constexpr int kV = 5;

// Whole numbers make neighbouring triangles agree exactly about their shared edge.
struct Corner {
  std::int64_t x = 0;
  std::int64_t y = 0;
  Values values{};
};

Channels ChannelsOf(Pixel pixel) {
  return {1.0f * pixel.r, 1.0f * pixel.g, 1.0f * pixel.b, 1.0f * pixel.a};
}

Corner CornerOf(const Vertex& vertex) {
  const auto fixed = [](float value) {
    // A NaN turns into -kFarthest, because fmax returns its other operand; llround thus gets a
    // finite number.
    return std::llround(std::fmin(std::fmax(value, -kFarthest), kFarthest) * kSubpixels);
  };
  const auto [r, g, b, a] = ChannelsOf(vertex.color);
  return {fixed(vertex.position.x),
          fixed(vertex.position.y),
          {r, g, b, a, vertex.uv.x * Atlas::kSide, vertex.uv.y * Atlas::kSide}};
}

std::int64_t CentreOf(int pixel) { return pixel * kSubpixels + kSubpixels / 2; }

// The first pixel whose centre is at or past numerator / denominator, in subpixels.
int FirstPixelFrom(std::int64_t numerator, std::int64_t denominator = 1) {
  // This rounds up after taking off half a pixel. A position of 384 (1.5 pixels) gives 256 / 256 =
  // 1, while 385 leaves a remainder and gives 2. Division truncates toward zero, which already
  // rounds negatives up, so only a positive remainder adds one. The denominator must be positive.
  const std::int64_t over = numerator - denominator * kSubpixels / 2;
  const std::int64_t under = denominator * kSubpixels;
  return static_cast<int>(over / under + (over % under > 0 ? 1 : 0));
}

// The crossing stays a fraction until the final rounding, so two triangles that share an edge get
// the same pixel. `bottom` must lie strictly below `top`, or the denominator would be zero.
int CrossingAt(const Corner& top, const Corner& bottom, std::int64_t y) {
  const std::int64_t height = bottom.y - top.y;
  return FirstPixelFrom(top.x * height + (bottom.x - top.x) * (y - top.y), height);
}

Channels Sample(const Picture& atlas, float u, float v) {
  // Texel centres lie at halves, so u = 2.5 reads texel 2 alone and u = 3 mixes texels 2 and 3
  // equally.
  const float x = std::clamp(u - 0.5f, 0.0f, atlas.width - 1.0f);
  const float y = std::clamp(v - 0.5f, 0.0f, atlas.height - 1.0f);
  // Stopping one short of the last texel keeps left + 1 inside the picture; at the far edge the
  // fraction becomes 1 and picks the last texel. The atlas must be at least 2 by 2.
  const int left = std::min(static_cast<int>(x), atlas.width - 2);
  const int top = std::min(static_cast<int>(y), atlas.height - 2);
  const auto along = [&](int row) {
    Channels mixed = ChannelsOf(atlas.at(left, row));
    const Channels next = ChannelsOf(atlas.at(left + 1, row));
    for (int i = 0; i <= kAlpha; ++i) mixed[i] = Lerp(mixed[i], next[i], x - left);
    return mixed;
  };
  Channels mixed = along(top);
  const Channels below = along(top + 1);
  for (int i = 0; i <= kAlpha; ++i) mixed[i] = Lerp(mixed[i], below[i], y - top);
  return mixed;
}

void Blend(Pixel& target, const Values& source) {
  // The source colour is already multiplied by alpha, so only the target is scaled. Red 51 at
  // alpha 51 over 100 gives 51 + 100 * 0.8 = 131. The target keeps its own alpha.
  const float kept = 1 - source[kAlpha] / kFull;
  const auto over = [kept](float above, std::uint8_t below) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): right from 0 up, and quicker than lround.
    const int mixed = static_cast<int>(above + below * kept + 0.5f);
    return static_cast<std::uint8_t>(std::clamp(mixed, 0, 255));
  };
  target = {over(source[0], target.r), over(source[1], target.g), over(source[2], target.b),
            target.a};
}

// Fills one triangle, row by row.
class Triangle {
 public:
  explicit Triangle(const std::array<Corner, 3>& corners) : corners_(corners) {
    // Sorted from top to bottom, so that `a` to `c` is the edge spanning every row. The corners
    // may come in either winding, as the sign of the area cancels out of the gradients.
    std::ranges::sort(corners_, {}, &Corner::y);
    const auto& [a, b, c] = corners_;
    area_ = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // Corners on one line enclose nothing and would divide by zero below; Fill checks for this as
    // well.
    if (area_ == 0) return;
    // Distances are in subpixels, so the factor 256 turns the slopes into change per pixel: a
    // value rising by 100 over 10 pixels gives 10 per column.
    const double per_area = static_cast<double>(kSubpixels) / static_cast<double>(area_);
    for (std::size_t i = 0; i < a.values.size(); ++i) {
      const double to_b = b.values[i] - a.values[i];
      const double to_c = c.values[i] - a.values[i];
      per_column_[i] = static_cast<float>((to_b * (c.y - a.y) - to_c * (b.y - a.y)) * per_area);
      per_row_[i] = static_cast<float>((to_c * (b.x - a.x) - to_b * (c.x - a.x)) * per_area);
    }
  }

  void Fill(Picture& target, PixelBox clip, const Picture& atlas) const {
    if (area_ == 0) return;
    const auto& [a, b, c] = corners_;
    // Rows run while a.y <= centre < c.y. A centre exactly on the lower end is left to the
    // triangle beneath.
    const int end = std::min(clip.bottom, FirstPixelFrom(c.y));
    for (int row = std::max(clip.top, FirstPixelFrom(a.y)); row < end; ++row) {
      const std::int64_t y = CentreOf(row);
      const int one = CrossingAt(a, c, y);
      // Above `b` the second side is a-b, from there on b-c. With the row limits, this choice
      // never passes CrossingAt an edge of no height.
      const int other = y < b.y ? CrossingAt(a, b, y) : CrossingAt(b, c, y);
      // `b` may lie on either side, hence min and max. The right end is exclusive, so a centre on
      // a shared edge is drawn once.
      FillRow(target, row, std::max(clip.left, std::min(one, other)),
              std::min(clip.right, std::max(one, other)), atlas);
    }
  }

 private:
  void FillRow(Picture& target, int row, int from, int to, const Picture& atlas) const {
    if (from >= to) return;
    const Corner& origin = corners_.front();
    // Values are computed afresh from the top corner for each row, so rounding errors build up
    // only along a single row.
    const float right = static_cast<float>(CentreOf(from) - origin.x) / kSubpixels;
    const float down = static_cast<float>(CentreOf(row) - origin.y) / kSubpixels;
    Values values = origin.values;
    for (std::size_t i = 0; i < values.size(); ++i)
      values[i] += per_column_[i] * right + per_row_[i] * down;

    // Plain shapes sit at (0, 0), where the atlas is white, so skipping the look-up changes
    // nothing. Only the top corner is tested, so a textured triangle needs v above 0 there.
    const bool textured = origin.values[kV] > 0;
    const std::span<Pixel> pixels(&target.at(from, row), to - from);
    // An opaque row of one colour needs a single blend, copied along. Vertical gradients qualify
    // too, since they change only between rows.
    if (!textured && per_column_ == Values{} && values[kAlpha] >= kFull) {
      Blend(pixels.front(), values);
      std::ranges::fill(pixels, Pixel(pixels.front()));
      return;
    }
    for (Pixel& pixel : pixels) {
      Values source = values;
      if (textured) {
        const Channels texel = Sample(atlas, values[kU], values[kV]);
        for (int i = 0; i <= kAlpha; ++i) source[i] *= texel[i] / kFull;
      }
      Blend(pixel, source);
      for (std::size_t i = 0; i < values.size(); ++i) values[i] += per_column_[i];
    }
  }

  std::array<Corner, 3> corners_;
  std::int64_t area_ = 0;
  Values per_column_{};
  Values per_row_{};
};

}  // namespace

Picture Rasterize(const DrawList& list, const Atlas& atlas) {
  Picture target = Picture::Blank(list.width, list.height, Pixel::From(kBlack));
  RasterizeWithin(list, atlas, {0, 0, list.width, list.height}, target);
  return target;
}

// `target` must have the frame's size, as rows are addressed by its width.
void RasterizeWithin(const DrawList& list, const Atlas& atlas, PixelBox box, Picture& target) {
  box = box.Within({0, 0, list.width, list.height});
  if (box.empty()) return;
  // Blending builds on what is there, so the old pixels must go before the batches are drawn
  // again.
  for (int row = box.top; row < box.bottom; ++row) {
    std::fill_n(&target.at(box.left, row), box.width(), Pixel::From(kBlack));
  }
  const auto corner = [&](int index) { return CornerOf(list.vertices[list.indices[index]]); };
  for (const DrawList::Batch& batch : list.batches) {
    const PixelBox clip = batch.clip.Within(box);
    if (clip.empty()) continue;
    // Indices are read in threes, so a batch's count must be a multiple of three.
    for (int i = batch.first_index; i < batch.first_index + batch.index_count; i += 3) {
      Triangle({corner(i), corner(i + 1), corner(i + 2)}).Fill(target, clip, atlas.picture());
    }
  }
}

}  // namespace nook
