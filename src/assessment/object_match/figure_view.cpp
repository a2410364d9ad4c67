/*
 * Scales the named outline to the node's shorter side, centres it, and draws it as a line with or
 * without a filling.
 */
#include "assessment/object_match/figure_view.h"

#include "assessment/object_match/shapes.h"
#include "engine/graphics/canvas.h"

namespace nook::assessment {
namespace {

// As shares of the shorter side.
constexpr float kLargeRadius = 0.34f;
constexpr float kSmallRadius = 0.17f;
constexpr float kLineWidth = 0.04f;

}  // namespace

FigureView::FigureView(ObjectMatchSprite figure) : figure_(std::move(figure)) {
  SetSize(kFill, kFill);
}

void FigureView::Draw(Canvas& canvas) const {
  const Rect box = bounds();
  const float side = std::min(box.width, box.height);
  // With a side of 200 the radius is 68, or 34 for a small figure, while the line is 8 wide for
  // both.
  const float radius = side * (figure_.small ? kSmallRadius : kLargeRadius);
  std::vector<Vec2> corners = ShapeOutline(figure_.sprite);
  for (Vec2& corner : corners) corner = box.centre() + corner * radius;
  if (!figure_.hollow) canvas.FillPolygon(corners, figure_.spriteColor);
  // Filled figures get the line too, so hollow and filled ones have the same outer size.
  canvas.StrokePolyline(corners, side * kLineWidth, figure_.spriteColor, true);
}

}  // namespace nook::assessment
