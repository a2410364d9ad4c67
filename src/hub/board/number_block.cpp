#include "hub/board/number_block.h"

#include <bit>

#include "engine/base/lists.h"
#include "engine/graphics/canvas.h"

namespace nook::hub {
namespace {

using Kind = NumberBlock::Kind;

/// Neighbours in the list differ in hue and in lightness, since they meet on the board.
constexpr Color kColors[] = {
    Color::Hex(0x30304A), Color::Hex(0x35C4F0), Color::Hex(0x3ED68C), Color::Hex(0xFFD93D),
    Color::Hex(0xFF8A3D), Color::Hex(0xF77FC3), Color::Hex(0xC3ADFF), Color::Hex(0xD62F45),
    Color::Hex(0x0B8F96), Color::Hex(0xF7F4FF), Color::Hex(0x2F6BFF), Color::Hex(0xC1EE55),
    Color::Hex(0x9A5630), Color::Hex(0xB833C9), Color::Hex(0xA5F3E0), Color::Hex(0xD9A400),
    Color::Hex(0xFFB9A3), Color::Hex(0x1E7F4A), Color::Hex(0x93A3C9), Color::Hex(0x962352)};
/// For life numbers from -2 on; higher ones go on in kColors.
constexpr Color kLifeColors[] = {Color::Hex(0xC42B44), Color::Hex(0xFF9AA2), ui::kMist, ui::kPaper,
                                 Color::Hex(0xB9F6CA)};
constexpr int kLowestLife = -2;
constexpr int kPowerColors = 16;

/// By the number of characters, as shares of the block's height.
constexpr float kFontShares[] = {0.54f, 0.52f, 0.48f, 0.41f, 0.33f,
                                 0.27f, 0.24f, 0.21f, 0.19f, 0.17f};
/// And at most this share of the room that each character has, which matters on a narrow block.
constexpr float kFontShareOfWidth = 1.35f;

/// For 10, 15, 20 and every further multiple of five.
constexpr const char* kDecorations[] = {"star", "bolt", "diamond", "local_fire_department"};
constexpr int kDecorationStep = 5;

template <class List>
auto Clamped(const List& items, int index) {
  return items[std::clamp(index, 0, Count(items) - 1)];
}

Color ColorOf(Kind kind, int number) {
  if (kind == Kind::kMergePlus) return Clamped(kColors, number % Count(kColors));
  if (kind == Kind::kFranticTally) {
    const int exponent = std::countr_zero(static_cast<unsigned>(number));
    return kColors[std::clamp(exponent, 1, kPowerColors - 1)];
  }
  const int entry = (number - kLowestLife) % Count(kColors);
  return entry < Count(kLifeColors) ? Clamped(kLifeColors, entry) : kColors[entry];
}

}  // namespace

NumberBlock::NumberBlock(Kind kind, int number, Vec2 size) : kind_(kind) {
  SetSize(size.x, size.y);
  SetLipHeight(ui::kLip);
  SetSound("");
  TextStyle style = label().style();
  style.min_size = size.y * Clamped(kFontShares, Count(kFontShares));
  label().SetStyle(style);
  setNum(number);
}

void NumberBlock::setNum(int number) {
  number_ = number;
  SetText(kind_ == Kind::kLife ? fmt::format("{:+}", number) : std::to_string(number));
  const float by_height = place().height.value * Clamped(kFontShares, Count(text()) - 1);
  const float by_width =
      place().width.value * kFontShareOfWidth / static_cast<float>(text().size());
  SetFontSize(std::round(std::min(by_height, by_width)));
  SetFill(ColorOf(kind_, number));
}

Tween NumberBlock::FadeOut(Color color) {
  SetFill(color);
  SetBlocksTaps(false);
  label().SetActive(false);
  ScaleTo(1.5f, 0.5f);
  // Quick at first, so that the number beneath can be read at once.
  return FadeTo(0, 0.8f).Eased(Ease::kOutExpo).OnComplete([this] { Destroy(); });
}

void NumberBlock::DrawOver(Canvas& canvas) const {
  const int rank = number_ / kDecorationStep - 2;
  if (kind_ != Kind::kMergePlus || number_ % kDecorationStep != 0 || rank < 0) return;
  const Color ink = ui::InkOn(color()).WithAlpha(0.6f);
  const Rect face = Insets(10, 10, 10, 10 + lip()).Inside(bounds());
  canvas.StrokeRoundedRect(face, radius() - 8, 4, ink);
  canvas.DrawIcon(Clamped(kDecorations, rank), Rect::At(face.origin() + Vec2{6, 6}, {34, 34}), ink);
}

}  // namespace nook::hub
