/*
 * Shows a sprite, or a plain shape without one, uncovered as far as fill_ says. Straight fills
 * clip the full drawing, so the picture is revealed rather than squeezed; radial fills draw a
 * swept outline or a sector. Setting a sprite remeasures the node, whereas a new fill just redraws
 * it.
 */
#include "engine/widgets/image.h"

#include <vector>

#include "engine/engine.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/picture.h"
#include "engine/platform/png.h"

namespace nook {
namespace {

Vec2 SizeOf(const Sprite& sprite) { return {sprite.picture().width, sprite.picture().height}; }

Rect FilledPart(Rect rect, FillMethod method, float fill) {
  const bool across = method == FillMethod::kFromLeft || method == FillMethod::kFromRight;
  const bool from_end = method == FillMethod::kFromRight || method == FillMethod::kFromBottom;
  // A quarter filled from the right of a box 200 wide gives a part 50 wide that starts 150 from
  // its left edge.
  const Vec2 size = rect.size() * (across ? Vec2{fill, 1} : Vec2{1, fill});
  return Rect::At(from_end ? rect.origin() + rect.size() - size : rect.origin(), size);
}

// The part of a rectangle that a clock's hand has passed after `degrees`.
std::vector<Vec2> SweptPart(Rect rect, float degrees) {
  // Stretches the hand until its longer component reaches the edge of a square, then scales that
  // square to the rectangle. So 45 degrees meets the top right corner even when the box is not
  // square.
  const auto on_edge = [rect](float angle) {
    const Vec2 hand = Polar(angle, 1);
    return rect.centre() + hand * rect.size() / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
  };
  std::vector<Vec2> part{rect.centre(), on_edge(0)};
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    // Corners already passed must be in the outline, or the part would be cut off straight. At 100
    // degrees that is the one at 45.
    if (corner < degrees) part.push_back(on_edge(corner));
  }
  part.push_back(on_edge(degrees));
  return part;
}

}  // namespace

Image::Image(Color tint, FillMethod method, float radius) : method_(method), radius_(radius) {
  SetColor(tint);
}

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
  sprite_ = std::move(sprite);
  Remeasure();
  Redraw();
}

void Image::Load(std::string_view path) {
  std::optional<Picture> picture = LoadPng(engine().assets().PathOf(path));
  // Thrown before SetSprite, so a failed load leaves the present picture in place.
  if (!picture) throw DataError(fmt::format("{}: not a picture", path));
  SetSprite(std::make_shared<Sprite>(std::move(*picture)));
}

void Image::SetFill(float fill) {
  // Written so that a NaN, which fails the comparison, becomes 0.
  fill = fill > 0 ? std::min(fill, 1.0f) : 0;
  if (fill == fill_) return;
  fill_ = fill;
  Redraw();
}

Tween Image::FillTo(float fill, float seconds) {
  return TweenTo(
      fill, seconds, [this] { return fill_; },
      [this](const TweenValue& value) { SetFill(value.number()); });
}

void Image::Draw(Canvas& canvas) const {
  if (fill_ == 0) return;
  const Rect rect = PictureRect();
  if (method_ == FillMethod::kRadial) {
    DrawRadially(canvas, rect);
    return;
  }
  if (fill_ < 1) canvas.PushClip(FilledPart(rect, method_, fill_));
  if (sprite_) {
    canvas.DrawSprite(*sprite_, rect, color());
  } else {
    canvas.FillRoundedRect(rect, radius_, color());
  }
  if (fill_ < 1) canvas.PopClip();
}

Vec2 Image::MeasureContent(float max_width) const {
  if (!sprite_) return Node::MeasureContent(max_width);
  const Vec2 natural = SizeOf(*sprite_);
  // A picture wider than the limit shrinks in proportion; a smaller one is not enlarged.
  return natural.x > max_width ? natural * (max_width / natural.x) : natural;
}

Rect Image::PictureRect() const {
  // An empty picture has no proportions and would divide by zero below.
  if (!sprite_ || sprite_->picture().empty()) return bounds();
  const Vec2 natural = SizeOf(*sprite_);
  return Rect::Around(bounds().centre(),
                      natural * std::min(size().x / natural.x, size().y / natural.y));
}

void Image::DrawRadially(Canvas& canvas, Rect rect) const {
  const float degrees = 360 * fill_;
  if (sprite_) {
    // At 360 degrees the sweep would end where it began, so a full picture passes an empty outline
    // instead.
    canvas.DrawSprite(*sprite_, rect, color(),
                      fill_ < 1 ? SweptPart(rect, degrees) : std::vector<Vec2>());
  } else {
    canvas.FillSector(rect.centre(), std::min(rect.width, rect.height) / 2, 0, degrees, color());
  }
}

}  // namespace nook
