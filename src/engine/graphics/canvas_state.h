#pragma once

#include <span>
#include <vector>

#include "engine/graphics/canvas.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/glyph_cache.h"

namespace nook {

/// Tells text at rest, which is worth rasterising at its exact size, from text in a scale tween,
/// which is not: a scale is steady if the frame before used it too.
class ScaleHistory {
 public:
  void NextFrame();
  bool IsSteady(float scale);
  bool any_changing() const { return any_changing_; }

 private:
  std::vector<float> previous_;
  std::vector<float> current_;
  bool any_changing_ = false;
};

/// What a canvas keeps out of its header. Shapes are in canvas.cpp and glyphs in canvas_text.cpp.
struct Canvas::State {
  explicit State(Fonts& all_fonts) : fonts(all_fonts), glyphs(all_fonts) {}

  bool upright() const { return transform.b == 0 && transform.c == 0; }
  bool Shows(Rect local) const;
  Rect OnWholePixels(Rect local) const;
  void FinishBatch();

  /// A shape is first traced into `path`, in local coordinates, and then filled or stroked.
  void TraceArc(Vec2 centre, float radius, float from, float sweep);
  void TraceRoundedRect(Rect rect, Corners corners, float inset);
  void DropRepeatedPoints(bool closed);
  std::span<Vertex> PaintedPath(const Paint& paint, Rect bounds);
  void StrokePath(float width, Color color, bool closed);

  /// Whether pictures can be copied from the atlas pixel for pixel under the current transform.
  bool CanCopyPixels();
  void AddPicture(const Atlas::Entry& entry, const Affine& to_pixels, Rect place, Pixel color);
  void AddOutlineGlyph(const TextLayout::Glyph& glyph, Vec2 origin, float size, Pixel color,
                       bool exact);
  void AddEmoji(std::uint32_t glyph, Vec2 centre, float width, Pixel color, bool exact);

  Fonts& fonts;
  GlyphCache glyphs;
  ScaleHistory scales;
  DrawList list;
  Affine transform;
  float scale = 1;  // Pixels to a unit, along the longer axis.
  float opacity = 1;
  std::vector<PixelBox> clips{PixelBox{}};
  std::vector<Vec2> path;
  std::vector<Vertex> outline;
};

}  // namespace nook
