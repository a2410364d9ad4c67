#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/graphics/atlas.h"
#include "engine/graphics/text_layout.h"

namespace nook {

class Fonts;

/// Finds glyphs, emoji and sprites in the atlas, and puts them there the first time. Each look-up
/// gives null when the atlas is full. Sizes are in pixels.
class GlyphCache {
 public:
  /// Outlines are kept in steps of a quarter pixel, of size and of position alike.
  static constexpr int kStepsPerPixel = 4;

  explicit GlyphCache(Fonts& fonts) : fonts_(fonts) {}

  const Atlas::Entry* FindOutline(Face face, std::uint32_t glyph, float size, int shift_steps);
  /// A larger emoji than the font holds is left to be stretched as it is drawn.
  const Atlas::Entry* FindEmoji(std::uint32_t glyph, float width);
  const Atlas::Entry* FindSprite(const Sprite& sprite, float width);

  Atlas& atlas() { return atlas_; }

 private:
  const Picture& DecodedEmoji(std::uint32_t glyph);

  Fonts& fonts_;
  Atlas atlas_;
  /// An emoji that grows in is needed at several sizes, and decoding it is the slow part.
  std::unordered_map<std::uint32_t, Picture> decoded_emoji_;
};

}  // namespace nook
