#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/graphics/paint.h"

namespace nook {

class Atlas;
class Fonts;
class Sprite;
struct DrawList;
struct TextLayout;

/// Turns shapes, text and pictures into one frame's triangles, with smooth edges. Coordinates are
/// local to the current transform. Angles are in degrees: 0 is up and they grow clockwise.
class Canvas {
 public:
  explicit Canvas(Fonts& fonts);
  ~Canvas();

  /// Starts an empty frame of that many pixels.
  void Begin(int width, int height);
  /// Ends the frame and gives its triangles.
  const DrawList& Finish();
  Atlas& atlas();
  /// Text whose scale is changing is drawn from a few stock sizes. While this is true, drawing the
  /// same frame again gives a sharper one.
  bool provisional() const;
  /// The atlas ran full during this frame, so some glyphs are missing: begin and draw it again.
  bool incomplete() const;

  void SetTransform(const Affine& local_to_pixels);
  const Affine& transform() const;
  void SetOpacity(float opacity);
  float opacity() const;
  /// Confines drawing to the upright box around `rect`, within the clip that already holds.
  void PushClip(Rect rect);
  void PopClip();

  /// Upright boxes land on whole pixels, so boxes that share an edge show no seam.
  void FillRect(Rect rect, Paint paint);
  void FillRoundedRect(Rect rect, Corners corners, Paint paint);
  /// The line lies inside `rect`. A `dash` above 0 is the length of its dashes.
  void StrokeRoundedRect(Rect rect, Corners corners, float width, Color color, float dash = 0);

  void FillCircle(Vec2 centre, float radius, Paint paint);
  /// The line is centred on the radius, as is an arc's.
  void StrokeCircle(Vec2 centre, float radius, float width, Color color);
  void FillSector(Vec2 centre, float radius, float from_degrees, float sweep_degrees, Color color);
  void StrokeArc(Vec2 centre, float radius, float from_degrees, float sweep_degrees, float width,
                 Color color);

  /// The outline may be concave and may run either way round, but must not cross itself.
  void FillPolygon(std::span<const Vec2> points, Paint paint);
  /// Lines have round caps and joins.
  void StrokePolyline(std::span<const Vec2> points, float width, Color color, bool closed = false);
  void DrawLine(Vec2 from, Vec2 to, float width, Color color);

  /// One line of text whose capitals and digits are centred on `centre`.
  void DrawText(std::string_view text, Vec2 centre, float size, Color color);
  void DrawText(const TextLayout& layout, Vec2 top_left, Color color);
  /// Icons ("lightbulb") and emoji keep their proportions, centred in `rect`.
  void DrawIcon(std::string_view name, Rect rect, Color color);
  void DrawEmoji(std::string_view text, Rect rect, Color tint = kWhite);
  /// Stretches a sprite over `rect`. With a `region`, a polygon inside `rect`, only that part
  /// shows.
  void DrawSprite(const Sprite& sprite, Rect rect, Color tint = kWhite,
                  std::span<const Vec2> region = {});

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace nook
