#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace nook {

/// The typefaces. The first five are tried in this order for each character of a text.
enum class Face : std::uint8_t { kMain, kCyrillic, kSymbols, kCjk, kEmoji, kIcons };

/// Capitals and digits are this tall, in parts of the text's size.
inline constexpr float kCapHeight = 0.7f;

/// How a text is to be set.
struct TextFormat {
  float size = 48;
  float wrap_width = 0;       // 0 breaks lines only at newlines.
  float alignment = 0.5f;     // Of the lines among themselves: 0 left, 0.5 centred, 1 right.
  float line_height = 1.25f;  // In parts of `size`.
  bool markup = true;         // Whether <color=red>...</color> and <color=#hex> are obeyed.
};

/// A text set in lines. Positions count from the top left corner of the box around the lines.
/// Characters are counted in code points, without the markup.
struct TextLayout {
  struct Glyph {
    Face face = Face::kMain;
    std::uint32_t index = 0;
    Vec2 pen;  // On the baseline.
    std::optional<Color> color;
  };
  /// The place of the caret before a character.
  struct Caret {
    Vec2 top;
    float advance = 0;  // To the character's other edge; negative in right-to-left text.
    int line = 0;
  };

  /// The caret nearest to a point.
  int CaretAt(Vec2 point) const;

  Vec2 size;
  float font_size = 0;
  float line_height = 0;
  int line_count = 1;
  bool broke_word = false;      // A word wider than a line had to be split.
  bool missing_glyphs = false;  // No typeface has one of the characters.
  std::vector<Glyph> glyphs;
  std::vector<Caret> carets;  // One for each character, and one past the last.
};

}  // namespace nook
