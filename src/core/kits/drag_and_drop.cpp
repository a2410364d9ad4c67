#include "core/kits/drag_and_drop.h"

#include "engine/engine.h"
#include "ui/motion.h"

namespace nook {
namespace {

constexpr float kPressedScale = 0.7f;
constexpr float kPressSeconds = 0.5f;
/// The height of a hint's text, in parts of its slot's.
constexpr float kHintTextShare = 0.5f;

/// Makes a pointer handler that runs only while a `Tile` is being dragged.
template <class Tile, class Handler>
PointerHandlers::Handler WithDragged(Handler handler) {
  return [handler](const PointerEvent& event) {
    if (auto* tile = dynamic_cast<Tile*>(event.dragged)) std::invoke(handler, *tile);
  };
}

}  // namespace

// --- CarriedTile ---

CarriedTile::CarriedTile(std::string text) : Tile(std::move(text)) {
  SetSize(kFill, kFill);
  pointer().on_begin_drag = [this](const PointerEvent&) { BeginDrag(); };
  pointer().on_drag = [this](const PointerEvent& event) { SetWorldPosition(event.position); };
  pointer().on_end_drag = [this](const PointerEvent&) {
    if (std::exchange(in_hand_, false)) OnLetGo();
  };
}

void CarriedTile::BeginDrag() {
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
  if (seat_) {
    GlideInto(*seat_);
  } else {
    Destroy();
  }
}

// --- DragItemController ---

DragItemController::DragItemController(std::string text) : CarriedTile(std::move(text)) {
  pointer().on_press = [this](const PointerEvent&) { ScaleForPress(kPressedScale); };
  pointer().on_release = [this](const PointerEvent&) { ScaleForPress(1); };
}

DropItemController* DragItemController::dropSlot() const {
  return dynamic_cast<DropItemController*>(parent());
}

void DragItemController::ResetPosition() {
  if (DropItemController* slot = dropSlot()) slot->Vacate();
  SetFill(ui::kPaper);
  CarriedTile::ResetPosition();
}

void DragItemController::OnLift() {
  if (DropItemController* slot = dropSlot()) {
    slot->Vacate();
  } else if (!seat_) {
    seat_ = parent();
  }
}

void DragItemController::OnLetGo() {
  if (returnToOriginal) ResetPosition();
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
  pointer().on_drop = WithDragged<DragItemController>([this](DragItemController& dropped) {
    if (isOccupied()) {
      dropped.ResetPosition();
    } else {
      PlacedDragSlot(dropped);
    }
  });
}

std::string DropItemController::data() const { return tile_ ? tile_->text() : ""; }

void DropItemController::PlacedDragSlot(DragItemController& tile) {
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
}

void DropItemController::OnResize() {
  Slot::OnResize();
  const float font_size = std::max(ui::kTitle.min_size, std::round(size().y * kHintTextShare));
  if (font_size != hint_.style().size) hint_.SetFontSize(font_size);
}

void DropItemController::Vacate() {
  tile_ = {};
  hint_.SetActive(true);
  Call(on_changed);
}

// --- DropZoneController ---

DropZoneController::DropZoneController(Layout layout) : Node(layout) {
  SetTouchRole(TouchRole::kArea);
  pointer().on_enter = WithDragged<DragItemController>(&DragItemController::EnteringDropZone);
  pointer().on_exit = WithDragged<DragItemController>(&DragItemController::LeavingDropZone);
  pointer().on_drop = WithDragged<DragItemController>(&DragItemController::ResetPosition);
}

// --- Draggable ---

Draggable::Draggable(int index, std::string value, SwapAction on_swap)
    : CarriedTile(std::move(value)), index_(index), on_swap_(std::move(on_swap)) {
  pointer().on_drop = WithDragged<Draggable>([this](Draggable& dragged) { SwapWith(dragged); });
}

void Draggable::SwapWith(Draggable& dragged) {
  if (!dragged.seat_) return;
  Node& own_seat = *parent();
  GlideInto(*dragged.seat_);
  dragged.GlideInto(own_seat);
  std::swap(index_, dragged.index_);
  Call(on_swap_, index_, itemValue());
  Call(dragged.on_swap_, dragged.index_, dragged.itemValue());
}

}  // namespace nook
