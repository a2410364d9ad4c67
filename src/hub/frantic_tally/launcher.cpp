/*
 * Turns presses and drags along the slot row into a column to aim at, and the release into a
 * launch. The waiting number follows the finger and returns to its rest column on release. The
 * three callbacks are called without a check, so they must be set before the first touch.
 */
#include "hub/frantic_tally/launcher.h"

#include "hub/board/number_board.h"
#include "ui/motion.h"

namespace nook::hub {
namespace {

constexpr int kRestColumn = 2;

}  // namespace

Launcher::Launcher(Vec2 pitch, Vec2 block_size) : pitch_(pitch) {
  SetSize(pitch.x * NumberBoard::kColumns, pitch.y);
  for (int column = 0; column < NumberBoard::kColumns; ++column) {
    Node& slot = Add<Box>({.name = "Slot" + std::to_string(column),
                           .width = block_size.x,
                           .height = block_size.y,
                           .at = CentreOf(column)},
                          ui::kGlass, ui::kTileRadius);
    slot.Add<Icon>("keyboard_double_arrow_up", 72, kWhite.WithAlpha(0.5f));
  }
  next_ = &Add<NumberBlock>({.name = "Next", .at = CentreOf(kRestColumn)},
                            NumberBlock::Kind::kFranticTally, 2, block_size);

  SetTouchRole(TouchRole::kArea);
  pointer().carried = false;
  pointer().on_press = [this](const PointerEvent& event) { OnTouchMoveBox(event.position); };
  pointer().on_drag = [this](const PointerEvent& event) { OnTouchMoveBox(event.position); };
  pointer().on_release = [this](const PointerEvent& event) { onTouchEndBox(event.position); };
}

void Launcher::ShowNext(int number) {
  next_->setNum(number);
  next_->KillTweens();
  ui::GrowIn(*next_);
}

Vec2 Launcher::CentreOf(int column) const { return (Vec2{column, 0} + Vec2{0.5f, 0.5f}) * pitch_; }

int Launcher::ColumnAt(Vec2 world) const {
  const Vec2 local = ToLocal(world);
  if (!bounds().Contains(local)) return kNoColumn;
  // With columns 188 wide, x = 400 gives column 2. The limit keeps a point on the right edge in
  // the last column.
  return std::min(static_cast<int>(local.x / pitch_.x), NumberBoard::kColumns - 1);
}

void Launcher::OnTouchMoveBox(Vec2 world) {
  const int column = ColumnAt(world);
  // Off the row, the number and the light stay at the last column aimed at.
  if (column == kNoColumn || !may_aim()) return;
  next_->SetPosition(CentreOf(column));
  on_aim(column);
}

void Launcher::onTouchEndBox(Vec2 world) {
  // Number and light are put back before on_launch, so its handler starts from a row at rest. A
  // release off the row launches nothing.
  next_->SetPosition(CentreOf(kRestColumn));
  on_aim(kNoColumn);
  if (ColumnAt(world) != kNoColumn) on_launch(ColumnAt(world));
}

}  // namespace nook::hub
