#include "games/puzzles/shared/flip_card.h"

namespace nook::puzzles {
namespace {

constexpr float kPictureShare = 0.68f;
constexpr float kMarkSide = 64;
constexpr float kMarkInset = 44;
constexpr float kHalfTurnSeconds = 0.12f;
constexpr Vec2 kEdgeOn{0.02f, 1};

}  // namespace

FlipCard::FlipCard(Vec2 size, const CardSide& side)
    : picture_(face().Add<Emoji>("", std::min(size.x, size.y) * kPictureShare)),
      mark_(Add<ui::Mark>({.at = Vec2{size.x - kMarkInset, kMarkInset}}, kMarkSide)) {
  SetSize(size.x, size.y);
  SetSound("");
  mark_.SetOutline(kWhite, 5);
  Paint(side);
}

void FlipCard::SetSide(const CardSide& side) {
  turning_.Complete();
  Paint(side);
}

Tween FlipCard::TurnTo(CardSide side) {
  turning_.Complete();
  turning_ = NewSequence()
                 .Append(ScaleTo(kEdgeOn, kHalfTurnSeconds).Eased(Ease::kInQuad))
                 .Call([this, side = std::move(side)] { Paint(side); })
                 .Append(ScaleTo(1, kHalfTurnSeconds));
  return turning_;
}

void FlipCard::ShowMark(bool right) {
  turning_.Complete();
  Show(ui::VerdictOf(right));
  mark_.Show(right);
}

void FlipCard::Paint(const CardSide& side) {
  SetText(side.text);
  SetFill(side.fill);
  picture_.SetEmoji(side.picture);
  picture_.SetActive(!side.picture.empty());
}

}  // namespace nook::puzzles
