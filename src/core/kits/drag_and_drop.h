#pragma once

#include <functional>
#include <string>

#include "ui/buttons.h"
#include "ui/surfaces.h"

namespace nook {

class DropItemController;

/// A tile that follows the finger, and goes back unless something takes it. It fills its parent,
/// its seat, which keeps its place in the layout while the tile is away:
///
///   auto& tile = row.Add({.width = 120, .height = 128}).Add<DragItemController>("A");
class CarriedTile : public ui::Tile {
 public:
  static constexpr float kGlideSeconds = 0.3f;

  /// Glides back to its seat. Without one, it is destroyed.
  virtual void ResetPosition();

 protected:
  explicit CarriedTile(std::string text);

  /// Runs as a drag begins, while the tile is still where it lay.
  virtual void OnLift() = 0;
  /// Runs when the tile was let go and nothing took it.
  virtual void OnLetGo() { ResetPosition(); }
  void GlideInto(Node& holder);

  Handle<Node> seat_;

 private:
  void BeginDrag();

  Tween gliding_;
  bool in_hand_ = false;
};

/// A tile that is dragged from its seat into a slot, and back.
class DragItemController : public CarriedTile {
 public:
  explicit DragItemController(std::string text);

  /// The slot that it lies in, if any.
  DropItemController* dropSlot() const;
  /// It shrinks a little under the finger, unless this is switched off.
  void SetPressScaling(bool scales) { press_scaling_ = scales; }
  void ResetPosition() override;

 protected:
  void OnLift() override;

 private:
  friend class DropItemController;

  void ScaleForPress(float scale);

  Tween scaling_;
  bool press_scaling_ = true;
};

/// A slot that takes one tile, which then fills it. A second one is sent home.
class DropItemController : public ui::Slot {
 public:
  DropItemController();

  DragItemController* tile() const { return tile_.get(); }
  bool isOccupied() const { return tile() != nullptr; }
  /// The text of its tile; empty without one.
  std::string data() const;

  /// Sends the tile home instead if the slot is occupied.
  void PlacedDragSlot(DragItemController& tile);
  /// The colour that a tile has while it lies here.
  void SetTileFill(Color fill) { tile_fill_ = fill; }

  /// Writes into the slot itself. A tile that covers it turns clear for a moment.
  void ShowHint(std::string text);
  const std::string& hint() const { return hint_.text(); }

  /// The slot was touched while no tile covered it.
  Action on_press;
  /// A tile landed, or was lifted out.
  Action on_changed;

 private:
  friend class DragItemController;

  void OnResize() override;
  void Vacate();

  Label& hint_;
  Handle<DragItemController> tile_;
  Tween peeking_;
  Color tile_fill_ = ui::kHint;
};

/// The area that holds a board's slots. A tile dropped on it goes into the slot that it only just
/// missed, or else home.
class DropZoneController : public Node {
 public:
  explicit DropZoneController(Layout layout = {});

 private:
  void Catch(DragItemController& tile);
};

/// A tile for swap puzzles: dropped on another, the two exchange seats; otherwise it goes back.
class Draggable : public CarriedTile {
 public:
  /// Says which value now stands at which position. A swap makes two such reports, the first for
  /// the tile that was dropped upon.
  using SwapAction = std::function<void(int index, const std::string& value)>;

  Draggable(int index, std::string value, SwapAction on_swap);

  /// The position that it stands for.
  int index() const { return index_; }
  const std::string& itemValue() const { return text(); }

 private:
  void OnLift() override { seat_ = parent(); }
  void SwapWith(Draggable& dragged);

  int index_;
  SwapAction on_swap_;
};

}  // namespace nook
