#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/graphics/picture.h"

namespace nook {

/// Lengths are in parts of the text's size.
struct ShapedGlyph {
  std::uint32_t index = 0;  // 0 stands for a character that the typeface lacks.
  int cluster = 0;          // The first character that it stands for.
  float advance = 0;
  Vec2 offset;
};

struct GlyphPicture {
  Picture picture;
  Vec2 bearing;  // From the pen to the picture's top left corner.
};

/// One font file. If it cannot be read, that is logged and it has no characters.
class Typeface {
 public:
  /// `thickening` widens the strokes by that part of the size.
  Typeface(const std::filesystem::path& file, float thickening);
  ~Typeface();

  bool Has(char32_t code) const;
  /// Glyphs from left to right. Letters stay apart ("fi"), so that a caret fits between them.
  std::vector<ShapedGlyph> Shape(std::u32string_view text, bool right_to_left) const;
  /// The same with every ligature, which is how an icon's name becomes the icon.
  std::vector<ShapedGlyph> Ligate(std::u32string_view text) const;

  /// An outline in white at `size` pixels, moved right by `shift`, a part of a pixel.
  GlyphPicture Rasterize(std::uint32_t glyph, float size, float shift);
  /// A colour glyph, at the size that the file holds it in.
  Picture ColorPicture(std::uint32_t glyph);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace nook
