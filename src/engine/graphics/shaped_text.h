#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/graphics/text_layout.h"
#include "engine/platform/typeface.h"

namespace nook {

class Fonts;

/// A text turned into glyphs, in reading order and in parts of its size: all the work that does not
/// depend on size or line width.
struct ShapedText {
  struct Character {
    char32_t code = 0;
    std::optional<Color> color;
    Face face = Face::kMain;
    int level = 0;  // Of bidirectional embedding; odd is right to left.
    /// Characters that are drawn as one, such as a joined emoji, give it all to the first of them.
    bool starts_cluster = false;
    float advance = 0;
    int first_glyph = 0;
    int glyph_count = 0;
  };

  std::vector<Character> characters;
  std::vector<ShapedGlyph> glyphs;  // Offsets count from the left edge of their character.
  bool missing_glyphs = false;
};

/// The characters of a text with the colours that its markup gives them, not yet shaped.
std::vector<ShapedText::Character> ReadCharacters(std::string_view text, bool markup);

ShapedText ShapeText(Fonts& fonts, std::string_view text, bool markup);

TextLayout SetLines(const ShapedText& text, const TextFormat& format);

}  // namespace nook
