#pragma once

#include "core/kits/drag_and_drop.h"
#include "games/words/squid_shapes/rules.h"

namespace nook::words {

/// A piece: its anchor box, which the finger holds, with its other boxes around it. It takes the
/// size of whatever seat it lies in.
class SquidDragItem : public CarriedTile {
 public:
  /// Between neighbouring boxes, and between neighbouring seats.
  static constexpr float kGap = 8;

  SquidDragItem(int index, const SquidShapeData& shape);

  /// Its place among the level's pieces.
  int index() const { return index_; }
  /// Glides into `seat` and stays there.
  void SitIn(Node& seat);

  /// While it is carried, its boxes grow to this width on screen.
  std::function<float()> carried_width;
  /// It was let go over nothing that takes pieces.
  Action on_let_go;

 private:
  /// A letter box other than the anchor.
  struct SquidItem {
    Node* tile;
    SquidBox place;
  };

  void OnLift() override;
  void OnLetGo() override { Call(on_let_go); }
  void ArrangeChildren() override;
  void Resize(float scale);

  int index_;
  std::vector<SquidItem> others_;
  Tween resizing_;
};

}  // namespace nook::words
