#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/text_layout.h"

namespace nook {

class Assets;
class Typeface;
struct ShapedText;

/// Sets text in the program's typefaces, each opened when a character first needs it. Nothing here
/// draws, and shaped texts are remembered, so measuring is cheap.
class Fonts {
 public:
  explicit Fonts(const Assets& assets);
  ~Fonts();

  TextLayout Layout(std::string_view text, const TextFormat& format);
  /// The same at the largest size, from `format.size` down to `min_size`, at which the text fits
  /// `room` with its words whole. If none does, the layout at `min_size`.
  TextLayout LayoutToFit(std::string_view text, TextFormat format, Vec2 room, float min_size);
  Vec2 Measure(std::string_view text, float size, float wrap_width = 0);

  /// Whether every character of the text can be drawn.
  bool HasGlyphs(std::string_view text);
  bool HasIcon(std::string_view name) { return GlyphOf(Face::kIcons, name) != 0; }
  bool HasEmoji(std::string_view text) { return GlyphOf(Face::kEmoji, text) != 0; }

  /// The one glyph that a face makes of the whole text (an icon's name, a joined emoji), or 0.
  std::uint32_t GlyphOf(Face face, std::string_view text);
  Typeface& typeface(Face face);

 private:
  const ShapedText& Shaped(std::string_view text, bool markup);

  struct State;
  std::unique_ptr<State> state_;
};

/// The text as it is read: without its colour tags.
std::string StripMarkup(std::string_view text);

/// Whether a text that was set fits a box. The empty room above and below the letters may stick
/// out.
bool Fits(const TextLayout& layout, Vec2 room);

}  // namespace nook
