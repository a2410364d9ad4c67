/*
 * Shows the waiting life numbers and lets the player drag the first one. The order of lives_ is
 * the order of the slots, so adding, playing and moving up all work from the index in that list.
 * Pointer events pass through may_drag, on_dragging and on_drop, which leave the rules to the
 * owner of the bar.
 */
#include "hub/merge_plus/life_bar.h"

#include "engine/base/lists.h"
#include "hub/board/number_game.h"
#include "ui/surfaces.h"

namespace nook::hub {
namespace {

constexpr Vec2 kLifeSize{176, 176};
// Slot 0 is the rightmost. Its larger block takes 188 to its neighbour; the others stand 146
// apart.
constexpr float kSlotX[NumberGame::kLifeSlots] = {868, 680, 534, 388, 242};
constexpr float kFirstScale = 0.92f;
constexpr float kWaitingScale = 0.72f;
constexpr float kHeartX = 92;
constexpr float kGrabSeconds = 0.1f;

float SlotScale(int slot) { return slot == 0 ? kFirstScale : kWaitingScale; }

}  // namespace

LifeBar::LifeBar() : Box(ui::kShade, ui::kCardRadius) {
  SetSize(kSize.x, kSize.y);
  Add<Icon>({.at = Vec2{kHeartX, kSize.y / 2}}, "favorite", 84, ui::kHeart);
  for (int slot = 0; slot < NumberGame::kLifeSlots; ++slot) {
    // The first marker is 176 * 0.92 + 26, about 188, and frames its block. The others are 176 *
    // 0.72 - 4, about 123, a little smaller than theirs.
    const float side = kLifeSize.x * SlotScale(slot) + (slot == 0 ? 26 : -4);
    auto& marker = Add<ui::Slot>({.width = side, .height = side, .at = SlotPosition(slot)});
    marker.SetHighlighted(slot == 0);
  }
  // Numbers get a layer of their own, so that InitLife can destroy them all and leave the icon and
  // the markers.
  layer_ = &Add({.width = kFill, .height = kFill});
}

Vec2 LifeBar::SlotPosition(int slot) { return {kSlotX[slot], kSize.y / 2}; }

void LifeBar::InitLife(const std::vector<int>& numbers) {
  layer_->DestroyChildren();
  lives_.clear();
  dragging_ = false;
  for (const int number : numbers) {
    if (number != 0) CreateLife(number);
  }
}

void LifeBar::AddNewLife(int number) {
  NumberBlock& life = CreateLife(number);
  life.ScaleTo(life.scale(), 0.3f).From(1.1f);
}

int LifeBar::count() const { return Count(lives_); }

// The bar must not be empty. The caller takes over the returned block and has to remove it.
NumberBlock& LifeBar::PlayFirstOn(const Node& target) {
  NumberBlock& played = *first();
  played.SetName("");
  // The number flies over the board and must not catch taps meant for the blocks beneath.
  played.SetBlocksTaps(false);
  played.BringToFront();
  played.KillTweens();
  played.MoveTo(layer_->ToLocal(target.WorldPosition()), kFlightSeconds);
  played.ScaleTo(1, kFlightSeconds);
  // Once it is out of the list, the played block fails MayMove and can't be dragged again in
  // flight.
  lives_.erase(lives_.begin());
  for (int slot = 0; slot < count(); ++slot) MoveToSlot(*lives_[slot], slot, kFlightSeconds);
  if (first() != nullptr) first()->SetName("Life");
  return played;
}

NumberBlock& LifeBar::CreateLife(int number) {
  // Taken before the block joins the list, so it is the first free slot; there must be one, as
  // kSlotX has no more places.
  const int slot = count();
  auto& life = layer_->Add<NumberBlock>({.name = slot == 0 ? "Life" : "", .at = SlotPosition(slot)},
                                        NumberBlock::Kind::kLife, number, kLifeSize);
  life.SetScale(SlotScale(slot));
  life.pointer().on_press = [this, &life](const PointerEvent&) {
    if (MayMove(life)) life.ScaleTo(1, kGrabSeconds);
  };
  life.pointer().on_drag = [this, &life](const PointerEvent& event) {
    OnDragLife(life, event.position);
  };
  life.pointer().on_release = [this, &life](const PointerEvent&) { OnEndDragLife(life); };
  lives_.push_back(&life);
  return life;
}

void LifeBar::MoveToSlot(NumberBlock& life, int slot, float seconds) {
  life.KillTweens();
  life.MoveTo(SlotPosition(slot), seconds);
  life.ScaleTo(SlotScale(slot), seconds);
}

void LifeBar::OnDragLife(NumberBlock& life, Vec2 world) {
  if (!MayMove(life)) return;
  if (!std::exchange(dragging_, true)) {
    life.KillTweens();
    life.BringToFront();
    life.ScaleTo(1, kGrabSeconds);
    Call(on_dragging, true);
  }
  life.SetWorldPosition(world - Vec2{0, kDragLift});
}

void LifeBar::OnEndDragLife(NumberBlock& life) {
  // This does not ask may_drag, since a release must end the drag even if playing has been
  // forbidden meanwhile.
  if (&life != first()) return;
  Call(on_dragging, false);
  if (std::exchange(dragging_, false) && may_drag()) on_drop(life.WorldPosition());
  // If on_drop played the number, it is no longer first and must be left to its flight. Otherwise
  // it returns to slot 0, as it does after a press without a drag.
  if (&life == first()) MoveToSlot(life, 0, kGrabSeconds);
}

}  // namespace nook::hub
