/*
 * Draws a fill bar and a row of stars, and animates both. The bar keeps its fill as a fraction
 * that SetFill clamps, and FillTo tweens through that same setter. Stars gives each unlit star a
 * lit child of the same side on top, so lighting one means activating and scaling that child. The
 * number lit is not stored: count() reads it from the active flags.
 */
#include "ui/meters.h"

#include <array>

#include "engine/base/lists.h"
#include "engine/graphics/canvas.h"
#include "engine/widgets/effects.h"

namespace nook::ui {

ProgressBar::ProgressBar(Color fill, Color track, float height) : track_(track) {
  SetColor(fill);
  SetSize(kFill, height);
}

void ProgressBar::SetFill(float fill) {
  // Written so that NaN fails the comparison and becomes 0, as a negative number does.
  fill = fill > 0 ? std::min(fill, 1.0f) : 0;
  if (std::exchange(fill_, fill) != fill) Redraw();
}

Tween ProgressBar::FillTo(float fill, float seconds) {
  return TweenTo(
      fill, seconds, [this] { return fill_; },
      [this](const TweenValue& value) { SetFill(value.number()); });
}

void ProgressBar::Draw(Canvas& canvas) const {
  Rect bar = bounds();
  canvas.FillRoundedRect(bar, bar.height / 2, track_);
  if (fill_ <= 0) return;
  // Never narrower than it is high, or the round ends would collapse: a bar of 400 by 24 at 0.01
  // is filled 24 wide, not 4.
  bar.width = std::max(bar.height, bar.width * fill_);
  canvas.FillRoundedRect(bar, bar.height / 2, color());
}

Star::Star(float side, Color color) {
  SetColor(color);
  SetSize(side, side);
}

void Star::Draw(Canvas& canvas) const {
  constexpr int kCorners = 10;
  constexpr int kPointsPerCorner = 5;
  const float radius = size().x * 0.58f;
  const Vec2 centre = bounds().centre() + Vec2{0, radius * 0.08f};
  // Even corners are the tips and odd ones the notches at half the radius, 36 degrees apart. Index
  // 10 is a full turn and lands on corner 0 again.
  const auto corner = [&](int index) {
    return centre + Polar(36.0f * static_cast<float>(index), radius * (index % 2 == 0 ? 1 : 0.5f));
  };
  // Each corner is cut off by a small curve.
  std::vector<Vec2> outline;
  for (int i = 0; i < kCorners; ++i) {
    const float cut = i % 2 == 0 ? 0.22f : 0.08f;
    const Vec2 from = Lerp(corner(i), corner(i + kCorners - 1), cut);
    const Vec2 to = Lerp(corner(i), corner(i + 1), cut);
    for (int point = 0; point < kPointsPerCorner; ++point) {
      const float t = static_cast<float>(point) / (kPointsPerCorner - 1);
      // A quadratic curve from `from` to `to` that the corner pulls outwards without being
      // touched. With five points, t runs through 0, 0.25, 0.5, 0.75 and 1.
      outline.push_back(Lerp(Lerp(from, corner(i), t), Lerp(corner(i), to, t), t));
    }
  }
  canvas.FillPolygon(outline, color());
}

Stars::Stars(float middle_side, Color unlit) : Node(Layout::Row(middle_side * 0.12f)) {
  SetName("Stars");
  for (const float share : {0.72f, 1.0f, 0.72f}) {
    const float side = middle_side * share;
    Star& socket = Add<Star>({.align = Align::kBottom}, side, unlit);
    lit_.push_back(&socket.Add<Star>(side));
  }
  SetCount(0);
}

Tween Stars::Light(int index, float delay) {
  Star& star = *lit_.at(index);
  star.SetActive(true);
  return star.ScaleTo(1, 0.35f).From(0).Eased(Ease::kOutBack).Delay(delay).OnStart([this, &star] {
    PlaySparks(*this, star.WorldPosition(), kHint, star.size().x);
  });
}

void Stars::LightUp(int count, float delay) {
  constexpr float kInterval = 0.3f;
  SetCount(0);
  // A count above the number of stars is cut down to it. With no delay, the three stars start at
  // 0, 0.3 and 0.6 seconds.
  for (int i = 0; i < std::min(count, Count(lit_)); ++i) {
    Light(i, delay + kInterval * static_cast<float>(i));
  }
}

void Stars::SetCount(int count) {
  for (int i = 0; i < Count(lit_); ++i) {
    // A pop cut short could leave its star at any scale, so the scale is set back after the tweens
    // are gone.
    lit_[i]->KillTweens();
    lit_[i]->SetScale(1);
    lit_[i]->SetActive(i < count);
  }
}

int Stars::count() const {
  return static_cast<int>(
      std::count_if(lit_.begin(), lit_.end(), [](const Star* star) { return star->active(); }));
}

}  // namespace nook::ui
