/*
 * Sets up the shared boxes and pictures: cards, slots for tiles, emoji badges, marks for right and
 * wrong, and a pointing hand. Most of their look is fixed on construction. A slot adapts its
 * corners to its size, and a mark is shown and hidden by its scale alone.
 */
#include "ui/surfaces.h"

#include <array>

#include "ui/buttons.h"

namespace nook::ui {
namespace {

constexpr std::array kPastels = {Color::Hex(0xFFE8C7), Color::Hex(0xD7F3E1), Color::Hex(0xDBEAFF),
                                 Color::Hex(0xFFDFE6), Color::Hex(0xE6DEFF), Color::Hex(0xFFF4BF)};

}  // namespace

Card::Card(Layout layout, Color fill) : Box(fill, kCardRadius, layout) {
  SetLip(6, Color::Hex(0x0B0730, 0.28f));
}

Slot::Slot() : Box(kShade, kTileRadius) {
  SetTouchRole(TouchRole::kCell);
  SetHighlighted(false);
}

void Slot::SetHighlighted(bool highlighted) {
  if (highlighted) {
    SetOutline(kHint, 6);
  } else {
    SetOutline(kWhite.WithAlpha(0.45f), 4, 14);
  }
}

Vec2 Slot::MeasureContent(float max_width) const {
  // At least as wide as it is high: a fixed height of 100 around content 60 wide gives a square of
  // 100.
  const float height = place().height.is_fixed() ? place().height.value : Tile::kSize;
  return {std::max(height, Node::MeasureContent(max_width).x), height};
}

void Slot::OnResize() { SetRadius(std::min(kTileRadius, std::min(size().x, size().y) * 0.22f)); }

// The cast keeps the index in range for negative tints too. With six pastels, a tint of 7 picks
// index 1.
Badge::Badge(std::string emoji, int tint, float side)
    : Box(kPastels[static_cast<unsigned>(tint) % kPastels.size()], side * 0.27f),
      emoji_(Add<Emoji>(std::move(emoji), side * 0.72f)) {
  SetSize(side, side);
}

Mark::Mark(float side) : Box(kRight, kRound), icon_(Add<Icon>("check", side * 0.72f, kInk)) {
  SetSize(side, side);
  SetScale(0);
}

void Mark::Show(bool right) {
  SetColor(right ? kRight : kWrong);
  icon_.SetIcon(right ? "check" : "close");
  icon_.SetColor(right ? kInk : kWhite);
  KillTweens();
  ScaleTo(1, 0.25f).From(0).Eased(Ease::kOutBack);
}

void Mark::Hide() {
  // A pop still running would scale the mark up again.
  KillTweens();
  SetScale(0);
}

Finger::Finger(float side) : Emoji("👆", side) {
  SetSize(side, side);
  // The pivot sits on the fingertip, so Tap() shrinks the hand towards that point.
  SetPivot({0.4f, 0.06f});
}

Tween Finger::Tap() { return ScaleTo(0.82f, 0.14f).From(1).Loops(2, Loop::kYoyo); }

}  // namespace nook::ui
