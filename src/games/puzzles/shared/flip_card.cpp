/*
 * Paints a card's side and animates its turns, answers and marks. Both SetSide and TurnTo go
 * through Paint, and they settle the turn kept in `turning_` before starting anything new, so that
 * its delayed repaint cannot replace a newer side.
 */
#include "games/puzzles/shared/flip_card.h"

#include "ui/answer_motion.h"

namespace nook::puzzles {
namespace {

constexpr float kPictureShare = 0.68f;
constexpr float kMarkSide = 64;
constexpr float kMarkOutline = 5;
constexpr float kMarkInset = 44;
// No width at full height, which is how a flat card looks from its edge.
constexpr Vec2 kEdgeOn{0, 1};

}  // namespace

FlipCard::FlipCard(Vec2 size, const CardSide& side)
    : picture_(face().Add<Emoji>("", std::min(size.x, size.y) * kPictureShare)),
      mark_(Add<ui::Mark>({.at = Vec2{size.x - kMarkInset, kMarkInset}}, kMarkSide)) {
  SetSize(size.x, size.y);
  SetSound("");
  mark_.SetOutline(kWhite, kMarkOutline);
  Paint(side);
}

void FlipCard::SetSide(const CardSide& side) {
  turning_.Complete();
  Paint(side);
}

Tween FlipCard::TurnTo(CardSide side, Turn turn) {
  turning_.Complete();
  turning_ = NewSequence()
                 .Append(ScaleTo(kEdgeOn, turn.half_seconds).Eased(Ease::kInQuad))
                 .Call([this, side = std::move(side)] { Paint(side); })
                 .Wait(turn.rest_seconds)
                 .Append(ScaleTo(1, turn.half_seconds));
  return turning_;
}

void FlipCard::ShowAnswer(ui::Verdict verdict) {
  // A turn still under way could paint over the verdict colour.
  turning_.Complete();
  SetFill(ui::ColorOf(verdict));
  ui::MoveAnswer(*this, verdict);
}

void FlipCard::ShowMark(bool right) {
  SetFill(ui::ColorOf(ui::VerdictOf(right)));
  mark_.Show(right);
}

void FlipCard::Paint(const CardSide& side) {
  SetText(side.text);
  SetFill(side.fill);
  picture_.SetEmoji(side.picture);
  picture_.SetActive(!side.picture.empty());
}

}  // namespace nook::puzzles
