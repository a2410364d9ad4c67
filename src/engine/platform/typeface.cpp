/*
 * Shapes text with HarfBuzz and draws glyphs with FreeType, both from the same font file. Shape
 * and Ligate turn characters into glyph indices and positions that do not depend on size;
 * Rasterize and ColorPicture take such an index and return pixels. The HarfBuzz font is made in
 * the constructor, the FreeType face on the first drawing. Drawing changes that face's size and
 * its single glyph slot, so calls to the two drawing methods on one Typeface must not overlap.
 */
#include "engine/platform/typeface.h"

#include <ft2build.h>
#include <hb.h>

#include <cmath>
#include <span>

#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/base/log.h"
#include "engine/platform/owned.h"

namespace nook {
namespace {

// FreeType measures in 64ths of a pixel: 1.5 becomes 96.
FT_Pos ToFixedPoint(float pixels) {
  constexpr float kUnitsPerPixel = 64;
  return std::lround(pixels * kUnitsPerPixel);
}

Picture ToPicture(const FT_Bitmap& bitmap) {
  Picture picture = Picture::Blank(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
  const bool in_color = bitmap.pixel_mode == FT_PIXEL_MODE_BGRA;
  for (int y = 0; y < picture.height; ++y) {
    // Rows are stepped by pitch, which may include padding beyond the width.
    const unsigned char* in = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    for (int x = 0; x < picture.width; ++x) {
      // FreeType stores colour as blue, green, red, alpha. A grey byte is coverage; repeated in
      // all four channels it is white multiplied by its alpha.
      picture.at(x, y) = in_color ? Pixel{in[2], in[1], in[0], in[3]} : Pixel{*in, *in, *in, *in};
      in += in_color ? sizeof(Pixel) : 1;
    }
  }
  return picture;
}

std::vector<ShapedGlyph> ShapeWith(hb_font_t* font, std::u32string_view text,
                                   hb_direction_t direction,
                                   std::span<const hb_feature_t> features) {
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  const int length = static_cast<int>(text.size());
  // Clusters come back as indices into this text, one per code point.
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), length, 0,
                      length);
  hb_buffer_set_direction(buffer.get(), direction);
  // Fills in only what is still unset, such as the script, so the direction has to be set first.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(font, buffer.get(), features.data(), static_cast<unsigned>(features.size()));

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
  // A new HarfBuzz font is scaled to its units per em: in a font of 1000 units, an advance of 500
  // becomes 0.5.
  const float unit = 1.0f / hb_face_get_upem(hb_font_get_face(font));
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    // HarfBuzz's y points up and the picture's points down, hence the minus.
    glyphs.push_back({infos[i].codepoint,
                      static_cast<int>(infos[i].cluster),
                      places[i].x_advance * unit,
                      {places[i].x_offset * unit, -places[i].y_offset * unit}});
  }
  return glyphs;
}

}  // namespace

struct Typeface::State {
  // Opens the outlines on first use: a run that only measures text never needs them.
  FT_Face Outlines() {
    // Once the library exists, a face that failed to open stays null and is not tried again.
    if (library) return face.get();
    FT_Library new_library = nullptr;
    if (FT_Init_FreeType(&new_library) != 0) return nullptr;
    library.reset(new_library);
    FT_Face new_face = nullptr;
    if (FT_New_Face(new_library, file.c_str(), 0, &new_face) == 0) face.reset(new_face);
    return face.get();
  }

  std::string file;
  float thickening = 0;
  Owned<hb_font_t, hb_font_destroy> font;
  // Declared before the face and so destroyed after it: FT_Done_FreeType would free the face too,
  // and FT_Done_Face would then touch freed memory.
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  Owned<FT_FaceRec_, FT_Done_Face> face;
};

Typeface::Typeface(const std::filesystem::path& file, float thickening)
    : state_(std::make_unique<State>()) {
  state_->file = file.string();
  state_->thickening = thickening;
  // The font keeps its own references to the face and the blob, so these owners may let go at the
  // end of the constructor.
  const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(state_->file.c_str()));
  const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
  if (hb_face_get_glyph_count(face.get()) == 0) Log::Error("Cannot read the font {}", state_->file);
  state_->font.reset(hb_font_create(face.get()));
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t code) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(state_->font.get(), code, &glyph) != 0;
}

std::vector<ShapedGlyph> Typeface::Shape(std::u32string_view text, bool right_to_left) const {
  constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                      HB_FEATURE_GLOBAL_END};
  // Right-to-left text keeps the font's default features, ligatures included.
  if (right_to_left) return ShapeWith(state_->font.get(), text, HB_DIRECTION_RTL, {});
  return ShapeWith(state_->font.get(), text, HB_DIRECTION_LTR, {&kNoLigatures, 1});
}

std::vector<ShapedGlyph> Typeface::Ligate(std::u32string_view text) const {
  return ShapeWith(state_->font.get(), text, HB_DIRECTION_LTR, {});
}

GlyphPicture Typeface::Rasterize(std::uint32_t glyph, float size, float shift) {
  FT_Face face = state_->Outlines();
  // A zero width copies the height, and zero resolutions mean 72 dpi, where one point is one
  // pixel.
  if (!face || FT_Set_Char_Size(face, 0, ToFixedPoint(size), 0, 0) != 0) return {};
  // Embedded bitmaps are skipped because the steps below need an outline.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  FT_GlyphSlot slot = face->glyph;
  const FT_Pos extra = ToFixedPoint(size * state_->thickening);
  FT_Outline_Embolden(&slot->outline, extra);
  // Emboldening grows the outline to the right and up by `extra`; moving it back by half keeps the
  // glyph centred. At size 32 and thickening 1/32, extra is 64 and the move is 32, half a pixel.
  FT_Outline_Translate(&slot->outline, ToFixedPoint(shift) - extra / 2, -extra / 2);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
  return {ToPicture(slot->bitmap),
          {static_cast<float>(slot->bitmap_left), static_cast<float>(-slot->bitmap_top)}};
}

Picture Typeface::ColorPicture(std::uint32_t glyph) {
  FT_Face face = state_->Outlines();
  // Picks the first bitmap size in the file; a font without any fails here and gives an empty
  // picture.
  if (!face || FT_Select_Size(face, 0) != 0) return {};
  if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) return {};
  return ToPicture(face->glyph->bitmap);
}

}  // namespace nook
