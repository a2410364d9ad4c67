/*
 * Moves text tiles between seats and slots by dragging. A drag lifts the tile into the current
 * scene, and a drop handler on a slot, a zone or another tile may then claim it through
 * GlideInto(), which clears in_hand_. If the flag is still set when the drag ends, nothing took
 * the tile and OnLetGo() sends it back. A tile and its slot refer to each other, the tile through
 * its parent and the slot through tile_, so a tile that leaves must call Vacate() while it is
 * still the slot's child.
 */
#include "core/kits/drag_and_drop.h"

#include "engine/engine.h"
#include "ui/motion.h"

namespace nook {
namespace {

constexpr float kPressedScale = 0.7f;
constexpr float kPressSeconds = 0.5f;
/// The height of a hint's text, in parts of its slot's.
constexpr float kHintTextShare = 0.5f;
constexpr float kPeekOpacity = 0.1f;
constexpr float kPeekFadeSeconds = 0.15f;
constexpr float kPeekSeconds = 1.2f;
/// How far outside a slot a drop still counts.
constexpr float kNearMiss = 16;

/// Makes a pointer handler that runs only while a `Tile` is being dragged.
template <class Tile, class Handler>
PointerHandlers::Handler WithDragged(Handler handler) {
  return [handler](const PointerEvent& event) {
    // The cast gives null for a dragged node of another type, and also when nothing is dragged, so
    // such events are ignored.
    if (auto* tile = dynamic_cast<Tile*>(event.dragged)) std::invoke(handler, *tile);
  };
}

// Searches depth first and returns the first slot in child order whose rectangle, grown by
// kNearMiss on each side, holds the point. It is not necessarily the nearest: with slots 10 apart,
// a point between them lies within reach of both, and the earlier one wins.
DropItemController* SlotNear(Node& node, Vec2 point) {
  if (auto* slot = dynamic_cast<DropItemController*>(&node)) {
    return slot->WorldRect().Inset(-kNearMiss).Contains(point) ? slot : nullptr;
  }
  for (Node* child : node.children()) {
    if (DropItemController* slot = SlotNear(*child, point)) return slot;
  }
  return nullptr;
}

}  // namespace

// --- CarriedTile ---

CarriedTile::CarriedTile(std::string text) : Tile(std::move(text)) {
  SetSize(kFill, kFill);
  pointer().on_begin_drag = [this](const PointerEvent&) { BeginDrag(); };
  pointer().on_drag = [this](const PointerEvent& event) { SetWorldPosition(event.position); };
  pointer().on_end_drag = [this](const PointerEvent&) {
    Log::Debug("OnEndDrag");
    // Relies on drop handlers running before the end of the drag. A tile that was taken or already
    // sent home has the flag cleared, so it is not sent back a second time.
    if (std::exchange(in_hand_, false)) OnLetGo();
  };
}

void CarriedTile::BeginDrag() {
  Log::Debug("OnBeginDrag");
  // Must come before FloatIn(), since the OnLift() overrides read parent() to find the slot or
  // seat that the tile is leaving.
  OnLift();
  gliding_.Complete();
  in_hand_ = true;
  FloatIn(*engine().scenes().current());
}

void CarriedTile::GlideInto(Node& holder) {
  in_hand_ = false;
  gliding_.Kill();
  MoveInto(holder);
  gliding_ = Settle(kGlideSeconds).Eased(Ease::kOutBack);
}

void CarriedTile::ResetPosition() {
  // The handle is empty if no seat was ever recorded or if the seat has been destroyed.
  if (seat_) {
    GlideInto(*seat_);
  } else {
    Destroy();
  }
}

// --- DragItemController ---

DragItemController::DragItemController(std::string text) : CarriedTile(std::move(text)) {
  pointer().on_press = [this](const PointerEvent&) {
    Log::Debug("OnPointerDown");
    ScaleForPress(kPressedScale);
  };
  pointer().on_release = [this](const PointerEvent&) { ScaleForPress(1); };
}

DropItemController* DragItemController::dropSlot() const {
  return dynamic_cast<DropItemController*>(parent());
}

void DragItemController::ResetPosition() {
  // Matters when a tile is sent home while it lies in a slot. During a drag OnLift() has already
  // vacated the slot.
  if (DropItemController* slot = dropSlot()) slot->Vacate();
  SetFill(ui::kPaper);
  CarriedTile::ResetPosition();
}

void DragItemController::OnLift() {
  if (DropItemController* slot = dropSlot()) {
    slot->Vacate();
  } else if (!seat_) {
    // Only the first lift from outside a slot records the seat. Later lifts keep it, so home stays
    // the same however many slots the tile visits.
    seat_ = parent();
  }
}

void DragItemController::ScaleForPress(float scale) {
  if (!press_scaling_) return;
  scaling_.Kill();
  scaling_ = ScaleTo(scale, kPressSeconds).Eased(Ease::kOutBack);
}

// --- DropItemController ---

DropItemController::DropItemController()
    : hint_(Add<Label>({.name = "Text", .width = kFill, .height = kFill}, "",
                       ui::kTitle.WithColor(ui::kHint).OneLine())) {
  pointer().on_press = [this](const PointerEvent&) { Call(on_press); };
  pointer().on_drop = WithDragged<DragItemController>([this](auto& tile) { PlacedDragSlot(tile); });
}

std::string DropItemController::data() const { return tile_ ? tile_->text() : ""; }

void DropItemController::PlacedDragSlot(DragItemController& tile) {
  Log::Debug("{} was dropped on me {}", tile.text(), name());
  // Going home also clears in_hand_, so the refused tile needs nothing more when its drag ends.
  if (isOccupied()) return tile.ResetPosition();
  tile_ = &tile;
  tile.SetFill(tile_fill_);
  tile.GlideInto(*this);
  hint_.SetActive(false);
  PlaySound("Drop");
  Call(on_changed);
}

void DropItemController::ShowHint(std::string text) {
  hint_.SetText(std::move(text));
  ui::Pulse(hint_, 1.3f);
  if (!isOccupied()) return;
  // Finishes an earlier peek first, because its last step hides the hint that the next line shows.
  // A whole peek takes 0.15 + 1.2 + 0.15 = 1.5 s.
  peeking_.Complete();
  hint_.SetActive(true);
  peeking_ = NewSequence()
                 .Append(tile_->FadeTo(kPeekOpacity, kPeekFadeSeconds))
                 .Wait(kPeekSeconds)
                 .Append(tile_->FadeTo(1, kPeekFadeSeconds))
                 .Call([this] { hint_.SetActive(false); });
}

void DropItemController::OnResize() {
  Slot::OnResize();
  const float font_size = std::max(ui::kTitle.min_size, std::round(size().y * kHintTextShare));
  if (font_size != hint_.style().size) hint_.SetFontSize(font_size);
}

void DropItemController::Vacate() {
  // Has to precede the other steps: it brings the tile back to full opacity, and the peek's
  // closing step must not hide the hint after it is shown below.
  peeking_.Complete();
  tile_ = {};
  hint_.SetActive(true);
  Call(on_changed);
}

// --- DropZoneController ---

DropZoneController::DropZoneController(Layout layout) : Node(layout) {
  SetTouchRole(TouchRole::kArea);
  pointer().on_drop = WithDragged<DragItemController>([this](auto& tile) { Catch(tile); });
}

void DropZoneController::Catch(DragItemController& tile) {
  // With no slot near, the tile keeps in_hand_ set, and the end of the drag takes it home.
  if (DropItemController* slot = SlotNear(*this, tile.WorldPosition())) slot->PlacedDragSlot(tile);
}

// --- Draggable ---

Draggable::Draggable(int index, std::string value, SwapAction on_swap)
    : CarriedTile(std::move(value)), index_(index), on_swap_(std::move(on_swap)) {
  pointer().on_drop = WithDragged<Draggable>([this](Draggable& dragged) { SwapWith(dragged); });
}

void Draggable::SwapWith(Draggable& dragged) {
  if (!dragged.seat_) return;
  // Read before the first glide, which gives this tile a new parent.
  Node& own_seat = *parent();
  GlideInto(*dragged.seat_);
  dragged.GlideInto(own_seat);
  // If "A" from position 0 is dropped on "B" at 3, B now has index 0 and A has 3. The reports are
  // then (0, "B") and (3, "A"), both made after the whole swap is done.
  std::swap(index_, dragged.index_);
  PlaySound("Drop");
  Call(on_swap_, index_, itemValue());
  Call(dragged.on_swap_, dragged.index_, dragged.itemValue());
}

}  // namespace nook
