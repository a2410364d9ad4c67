/*
 * Draws boxes, lines and polygons from values that their setters store before asking for a redraw.
 * Box paints in layers, first the lip, then the face over it, then the outline, so the order of
 * the calls in its Draw() decides what covers what.
 */
#include "engine/widgets/shapes.h"

#include "engine/graphics/canvas.h"

namespace nook {
namespace {

constexpr float kLipShade = 0.27f;
// The lip under a white face would be grey; a little blue keeps it in the family of the backdrop.
constexpr Color kLipOfWhite = Color::Hex(0xBDB5E6);

Color LipFor(Color face) {
  // The weakest channel decides: up to 0.7 the lip is just a darker face, and at 1 it is the lip
  // of white. At 0.85 the paleness is 0.5, and its root moves the lip about 0.71 of the way.
  const float paleness = std::clamp((std::min({face.r, face.g, face.b}) - 0.7f) / 0.3f, 0.0f, 1.0f);
  return Lerp(face.Darker(kLipShade), kLipOfWhite.WithAlpha(face.a), std::sqrt(paleness));
}

}  // namespace

Box::Box(Color fill, float radius, Layout layout) : Node(layout), radius_(radius) {
  SetColor(fill);
}

void Box::SetRadius(float radius) {
  radius_ = radius;
  Redraw();
}

void Box::SetOutline(Color color, float width, float dash) {
  outline_ = color;
  outline_width_ = width;
  dash_ = dash;
  Redraw();
}

void Box::SetGradient(Color bottom) {
  gradient_ = bottom;
  Redraw();
}

void Box::SetLip(float height, std::optional<Color> color) {
  lip_ = height;
  lip_color_ = color;
  Redraw();
}

void Box::SetSunk(float depth) {
  sunk_ = depth;
  Redraw();
}

void Box::Draw(Canvas& canvas) const {
  Rect face = bounds();
  // Face and lip share the box's height. In a box 100 high with a lip of 10, both shapes are 90
  // high and the lip lies 10 lower; a face sunk by 4 leaves 6 of it showing. Once sunk by the
  // whole lip, it hides it, and the lip is not drawn.
  face.height -= lip_;
  if (lip_ > sunk_ && color().a > 0) {
    canvas.FillRoundedRect(face.Moved({0, lip_}), radius_, lip_color_.value_or(LipFor(color())));
  }
  face.y += sunk_;
  // A box with a clear colour and no gradient still gets its outline below.
  if (color().a > 0 || gradient_) {
    const Paint paint = Paint::Vertical(color(), gradient_.value_or(color()));
    if (radius_ > 0) {
      canvas.FillRoundedRect(face, radius_, paint);
    } else {
      canvas.FillRect(face, paint);
    }
  }
  if (outline_width_ > 0) canvas.StrokeRoundedRect(face, radius_, outline_width_, outline_, dash_);
}

Polyline::Polyline(Color color, float width) : width_(width) {
  SetColor(color);
  SetSize(kFill, kFill);
}

void Polyline::SetPoints(std::vector<Vec2> points) {
  if (points == points_) return;
  points_ = std::move(points);
  Redraw();
}

void Polyline::Draw(Canvas& canvas) const { canvas.StrokePolyline(points_, width_, color()); }

Polygon::Polygon(Color color, std::vector<Vec2> corners) : corners_(std::move(corners)) {
  SetColor(color);
}

void Polygon::Draw(Canvas& canvas) const {
  std::vector<Vec2> points = corners_;
  // Scaled on a copy at each drawing, so the shape follows the node's size: a corner at 0.5, 0 in
  // a box of 200 by 100 lands at 100, 0.
  for (Vec2& point : points) point = point * size();
  canvas.FillPolygon(points, color());
}

}  // namespace nook
