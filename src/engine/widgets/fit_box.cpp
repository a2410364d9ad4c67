/*
 * Scales each fitted child evenly until it fills the room in one direction or reaches max_scale_.
 * MeasureContent reports the scaled sizes, while ArrangeChildren sets the scale and centres the
 * child.
 */
#include "engine/widgets/fit_box.h"

namespace nook {
namespace {

// Rows of a board keep their natural length instead of being squeezed; only a wrap needs a limit.
float WidthFor(const Node& child, float room) {
  constexpr float kUnlimited = 1e5f;
  return child.layout().kind == Layout::Kind::kWrap ? room : kUnlimited;
}

bool IsFitted(const Node& child) {
  return child.active() && !child.place().at && !child.place().overlay;
}

}  // namespace

float FitBox::ScaleFor(Vec2 content, Vec2 room) const {
  // Empty content would divide by zero.
  if (content.x <= 0 || content.y <= 0) return 1;
  return std::min({max_scale_, room.x / content.x, room.y / content.y});
}

Vec2 FitBox::MeasureContent(float max_width) const {
  Vec2 size;
  for (const Node* child : children()) {
    if (!IsFitted(*child)) continue;
    const Vec2 content = MeasureChild(*child, WidthFor(*child, max_width));
    // The height given here never limits the scale. Content of 1000 by 400 in a width of 800 is
    // shown at 0.8, as 800 by 320.
    const Vec2 shown = content * ScaleFor(content, {max_width, content.y * max_scale_});
    size = {std::max(size.x, shown.x), std::max(size.y, shown.y)};
  }
  return size;
}

void FitBox::ArrangeChildren() {
  const Rect room = bounds();
  for (Node* child : children()) {
    if (child->place().overlay) {
      PlaceChild(*child, room);
      continue;
    }
    const Vec2 content = MeasureChild(*child, WidthFor(*child, room.width));
    if (IsFitted(*child)) SetChildFit(*child, ScaleFor(content, room.size()));
    // The rectangle has the unscaled size, since the scale was handed over separately.
    PlaceChild(*child, Rect::Around(room.centre(), content));
  }
}

}  // namespace nook
