/*
 * Draws the prize wheel and turns it to a slice drawn by weight. Spin settles the result before
 * anything moves: ChooseSlice picks the slice, the end angle is worked out from it, and the tween
 * merely brings the wheel there. The picture, current() and the ticking all follow from degrees_,
 * which TurnTo sets.
 */
#include "core/rewards/prize_wheel.h"

#include <cmath>

#include "engine/base/lists.h"
#include "engine/engine.h"
#include "engine/graphics/canvas.h"
#include "ui/look.h"

namespace nook {
namespace {

using enum SpinWheelRewardType;

// The chances must add up to kWholeChance: 5 + 22 + 18 + 12 + 12 + 14 + 11 + 6 = 100. The order
// here is also the order around the wheel, with slice i centred i * 45 degrees from the top when
// degrees_ is 0.
constexpr WheelSlice kSlices[] = {
    {JACK_PORT, 0, 5, "👑", "?", Color::Hex(0x3B3178)},
    {HINT, 10, 22, "💡", "10", Color::Hex(0x7C66F5)},
    {HEART, 2, 18, "❤️", "2", ui::kPaper},
    {EXTRA_SPIN, 1, 12, "🎡", "+1", Color::Hex(0x35C4F0)},
    {NONE, 0, 12, "💨", "0", Color::Hex(0xA9A3CF)},
    {HINT, 25, 14, "💡", "25", Color::Hex(0xEC5FA8)},
    {HEART, 5, 11, "❤️", "5", ui::kPaper},
    {HINT_HEART, 5, 6, "🎁", "5+40", Color::Hex(0x3FD68B)},
};
constexpr int kWholeChance = 100;
constexpr float kSliceDegrees = 360.0f / Count(kSlices);

constexpr float kSpinSeconds = 4.5f;
constexpr int kFullTurns = 5;
constexpr float kLandingSpread = 0.36f;  // Of a slice, so that it never stops on a line.

constexpr float kRadius = 420;
constexpr float kRim = 44;
constexpr float kHubRadius = 76;
constexpr float kPointerRoom = 50;
constexpr int kLamps = 24;
constexpr float kFlickDegrees = 24;
constexpr float kFlickShare = 0.22f;  // Of a slice, over which a peg pushes the pointer aside.

// How far into its slice the pointer stands, from 0 to 1.
float ShareOfSlice(float degrees) { return std::fmod(degrees / kSliceDegrees + 0.5f, 1.0f); }

}  // namespace

std::span<const WheelSlice> PrizeWheel::slices() { return kSlices; }

// The pointer's room is counted above and below, so that the wheel's centre stays the node's
// centre, which Draw uses as its origin.
PrizeWheel::PrizeWheel() { SetSize(2 * (kRadius + kRim), 2 * (kRadius + kRim + kPointerRoom)); }

void PrizeWheel::Spin(std::function<void(const WheelSlice&)> landed) {
  const int slice = ChooseSlice();
  const float spread = engine().random().Range(-kLandingSpread, kLandingSpread);
  // Turning the wheel back by the slice's own angle puts that slice on top. Slice 2 with no spread
  // ends at 2160 - 90 = 2070 degrees; current() makes that 46 steps, 6 after whole turns, and 8 -
  // 6 = 2 again.
  const float end = 360.0f * (kFullTurns + 1) - (slice + spread) * kSliceDegrees;
  // Whole turns are dropped, or the next spin would start near its end and hardly move.
  const float start = std::fmod(degrees_, 360.0f);
  // It slows down like a wheel with a little friction: quickly at first, then creeping.
  const auto turn = [this, start, end](float time) {
    // The power falls from 1 to 0, so the angle goes from start to end. Halfway through the time
    // it is 0.125, with seven eighths of the way done; the tween itself is therefore linear.
    TurnTo(Lerp(end, start, std::pow(1 - time, 3.0f)));
  };
  spin_ = Animate(0, 1, kSpinSeconds, turn).Eased(Ease::kLinear).OnComplete([slice, landed] {
    landed(kSlices[slice]);
  });
}

int PrizeWheel::current() const {
  // Slices are centred on multiples of 45 degrees, so rounding finds the nearest centre. The last
  // remainder turns 8 into 0.
  const int passed = static_cast<int>(std::lround(degrees_ / kSliceDegrees)) % Count(kSlices);
  return (Count(kSlices) - passed) % Count(kSlices);
}

int PrizeWheel::ChooseSlice() const {
  // Walks the table, taking off chances until the lot falls within one. A lot of 30 less 5 and 22
  // leaves 3, below 18, so slice 2 wins. The walk stops at the last slice, so the index stays in
  // the table.
  int lot = engine().random().Range(0, kWholeChance);
  int slice = 0;
  while (slice + 1 < Count(kSlices) && lot >= kSlices[slice].chance) lot -= kSlices[slice++].chance;
  return slice;
}

void PrizeWheel::TurnTo(float degrees) {
  const int before = current();
  degrees_ = degrees;
  // Ticks once for a step that changes the slice, even if it passes several.
  if (current() != before) PlaySound("Move", 0.5f, 1.5f);
  Redraw();
}

void PrizeWheel::Draw(Canvas& canvas) const {
  const Affine own = canvas.transform();
  canvas.SetTransform(own * Affine::Translation(bounds().centre()));
  canvas.FillCircle({0, 16}, kRadius + kRim, ui::kShade);
  canvas.FillCircle({}, kRadius + kRim,
                    Paint::Vertical(ui::kHint.Lighter(0.2f), Color::Hex(0xF29B0C)));
  for (int lamp = 0; lamp < kLamps; ++lamp) {
    canvas.FillCircle(Polar(degrees_ + (lamp + 0.5f) * 360 / kLamps, kRadius + kRim / 2 + 2), 10,
                      kWhite);
  }
  canvas.FillCircle({}, kRadius + 5, ui::kInk);
  DrawSlices(canvas);
  canvas.FillCircle({}, kHubRadius + 8, ui::kInk);
  canvas.FillCircle({}, kHubRadius, ui::kHint);
  canvas.DrawIcon("star", Rect::Around({}, {96, 96}), ui::kInk);
  DrawPointer(canvas);
  canvas.SetTransform(own);
}

void PrizeWheel::DrawSlices(Canvas& canvas) const {
  const Affine hub = canvas.transform();
  for (int i = 0; i < Count(kSlices); ++i) {
    const WheelSlice& slice = kSlices[i];
    // A slice is drawn upright at the top and turned about the hub, so its picture and text turn
    // with it.
    canvas.SetTransform(hub * Affine::Rotation(degrees_ + i * kSliceDegrees));
    canvas.FillSector({}, kRadius, -kSliceDegrees / 2, kSliceDegrees, slice.color);
    canvas.DrawEmoji(slice.emoji, Rect::Around({0, -0.74f * kRadius}, {124, 124}));
    canvas.DrawText(slice.caption, {0, -0.48f * kRadius}, 54, ui::InkOn(slice.color));
  }
  canvas.SetTransform(hub);
  // A second pass, because a sector filled later would cover half of its neighbour's line.
  for (int i = 0; i < Count(kSlices); ++i) {
    canvas.DrawLine({}, Polar(degrees_ + (i + 0.5f) * kSliceDegrees, kRadius), 6, ui::kInk);
  }
}

void PrizeWheel::DrawPointer(Canvas& canvas) const {
  constexpr Vec2 kPoint[] = {{-38, 16}, {38, 16}, {0, 92}};
  // A peg at the pointer, share 0, pushes it the full 24 degrees; at 0.11 it is 12, and from 0.22
  // on nothing. The wheel can stop at a share of 0.14, so the push is dropped at rest to let the
  // pointer hang straight.
  const float pushed = spinning() ? std::max(0.0f, 1 - ShareOfSlice(degrees_) / kFlickShare) : 0;
  canvas.SetTransform(canvas.transform() * Affine::Translation({0, -kRadius - kRim - 4}) *
                      Affine::Rotation(-kFlickDegrees * pushed));
  canvas.FillCircle({}, 48, kWhite);
  canvas.StrokePolyline(kPoint, 14, kWhite, true);
  canvas.FillPolygon(kPoint, ui::kWrong);
  canvas.FillCircle({}, 41, ui::kWrong);
  canvas.FillCircle({}, 14, kWhite);
}

}  // namespace nook
