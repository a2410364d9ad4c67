/*
 * Builds a draggable piece out of letter tiles and keeps them together as it changes size. The
 * piece itself is the anchor box; the other boxes are children placed relative to it, so moving or
 * scaling the piece carries them along.
 */
#include "games/words/squid_shapes/piece.h"

namespace nook::words {
namespace {

constexpr float kResizeSeconds = 0.15f;

}  // namespace

SquidDragItem::SquidDragItem(int index, const SquidShapeData& shape)
    : CarriedTile(""), index_(index) {
  SetName(fmt::format("Piece_{}", index));
  SetFill(ui::kHint);
  const std::vector<SquidBox> boxes = BoxesOf(shape.ShapeType);
  for (int i = 0; i < Count(boxes); ++i) {
    if (boxes[i].right == 0 && boxes[i].down == 0) {
      SetText(shape.squidBoxDatas[i]);
      continue;
    }
    auto& tile = Add<ui::Tile>({.overlay = true}, shape.squidBoxDatas[i]);
    // It catches the touch and leaves the dragging to the piece.
    tile.pointer();
    others_.push_back({&tile, boxes[i]});
  }
}

void SquidDragItem::SitIn(Node& seat) {
  GlideInto(seat);
  Resize(1);
}

// The measured width already includes the present scale, so the ratio is multiplied by it. At
// scale 1.2 a box of 100 measures 120; to reach 150 the new scale is 150 / 120 * 1.2 = 1.5.
void SquidDragItem::OnLift() { Resize(carried_width() / WorldRect().width * scale().x); }

void SquidDragItem::ArrangeChildren() {
  CarriedTile::ArrangeChildren();
  const Vec2 pitch = size() + Vec2{kGap, kGap};
  for (const auto& [tile, place] : others_) {
    PlaceChild(*tile, bounds().Moved(pitch * Vec2{place.right, place.down}));
  }
}

void SquidDragItem::Resize(float scale) {
  // A lift may come while the last resize still runs, and two tweens would pull at the same scale.
  resizing_.Kill();
  resizing_ = ScaleTo(scale, kResizeSeconds);
}

}  // namespace nook::words
