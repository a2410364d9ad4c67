/*
 * Each look-up rounds the wanted size, packs it with the picture's identity into a 64-bit key and
 * asks the atlas for that key. Only a miss rasterizes an outline or resizes an emoji or sprite.
 * All three kinds share one atlas, so the key's top byte has to tell them apart.
 */
#include "engine/graphics/glyph_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/fonts.h"
#include "engine/platform/typeface.h"

namespace nook {
namespace {

constexpr float kWidestEmoji = 136;
constexpr std::size_t kMostDecodedEmoji = 64;
constexpr int kLargestSprite = Atlas::kSide / 2;
constexpr int kSpriteSource = 0xFF;  // Stands where a glyph's key has its face.

// From the top: 8 bits of source, 8 of shift, 16 of size and 32 of picture.
std::uint64_t KeyOf(std::uint64_t source, std::uint32_t picture, std::uint64_t size,
                    std::uint64_t shift = 0) {
  // The fields are not masked, so each value must fit its bits; a size of 65536 would spill into
  // the shift.
  return source << 56 | shift << 48 | size << 32 | picture;
}

int WholePixels(float length) { return std::max(1, static_cast<int>(std::lround(length))); }

// The height follows the width in proportion: 100 by 50 at width 30 becomes 30 by 15. An empty
// picture returns early, before its width is divided by.
Picture AtWidth(const Picture& picture, int width) {
  if (picture.empty()) return {};
  return picture.Resized(width,
                         WholePixels(static_cast<float>(picture.height) * width / picture.width));
}

}  // namespace

const Atlas::Entry* GlyphCache::FindOutline(Face face, std::uint32_t glyph, float size,
                                            int shift_steps) {
  constexpr float kStep = 1.0f / kStepsPerPixel;
  // The outline is made at the rounded size, not the requested one, so that it matches its key:
  // 12.6 gives 50 steps, hence 12.5 pixels.
  const int size_steps = WholePixels(size * kStepsPerPixel);
  const std::uint64_t key = KeyOf(static_cast<int>(face), glyph, size_steps, shift_steps);
  if (const Atlas::Entry* entry = atlas_.Find(key)) return entry;
  const GlyphPicture made =
      fonts_.typeface(face).Rasterize(glyph, size_steps * kStep, shift_steps * kStep);
  return atlas_.Add(key, made.picture, made.bearing);
}

const Atlas::Entry* GlyphCache::FindEmoji(std::uint32_t glyph, float width) {
  const int pixels = WholePixels(std::min(width, kWidestEmoji));
  const std::uint64_t key = KeyOf(static_cast<int>(Face::kEmoji), glyph, pixels);
  if (const Atlas::Entry* entry = atlas_.Find(key)) return entry;
  return atlas_.Add(key, AtWidth(DecodedEmoji(glyph), pixels));
}

const Atlas::Entry* GlyphCache::FindSprite(const Sprite& sprite, float width) {
  const Picture& picture = sprite.picture();
  // A sprite is never enlarged here, and neither side may pass kLargestSprite. One twice that high
  // is held to half its own width, which brings its height down to the limit.
  const float longest = std::max({picture.width, picture.height, kLargestSprite});
  const int pixels = WholePixels(std::min(width, picture.width * kLargestSprite / longest));
  const std::uint64_t key = KeyOf(kSpriteSource, sprite.key(), pixels);
  if (const Atlas::Entry* entry = atlas_.Find(key)) return entry;
  return atlas_.Add(key, AtWidth(picture, pixels));
}

// The reference holds until a later call clears the map, so the caller resizes from it at once.
const Picture& GlyphCache::DecodedEmoji(std::uint32_t glyph) {
  if (const auto found = decoded_emoji_.find(glyph); found != decoded_emoji_.end())
    return found->second;
  if (decoded_emoji_.size() >= kMostDecodedEmoji) decoded_emoji_.clear();
  return decoded_emoji_[glyph] = fonts_.typeface(Face::kEmoji).ColorPicture(glyph);
}

}  // namespace nook
