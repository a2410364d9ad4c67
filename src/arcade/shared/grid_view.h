#pragma once

#include "arcade/shared/simple_pool.h"
#include "engine/widgets/scroll_view.h"

namespace nook::arcade {

/// A scrolling grid: five columns that run downwards, or one row that runs sideways.
class GridScroller : public ScrollView {
 public:
  GridScroller(Vec2 cell_size, float spacing, Axis axis);

  /// For a row: enlarges the item nearest the middle, and snaps to it once the finger has let go.
  void SetTargetToCenter();
  /// The position of that item.
  int selectedId() const { return selected_id_; }

 protected:
  void OnEnable() override { SetScroll(0); }

 private:
  void Centre(float seconds);

  float pitch_;
  int selected_id_ = 0;
  float seconds_since_drag_ = 0;
};

/// A scrolling grid whose items come from a pool, so that filling it again makes no new ones.
template <class Item>
class GridView : public GridScroller {
 public:
  GridView(Vec2 cell_size, float spacing, int preloaded, Axis axis = Axis::kVertical)
      : GridScroller(cell_size, spacing, axis), pool_(content(), {.name = "Item"}) {
    pool_.Preload(preloaded);
  }

  const std::vector<Item*>& items() const { return items_; }
  Item& AddContent() { return *items_.emplace_back(&pool_.Spawn()); }

  void RemoveContent(Item& item) {
    std::erase(items_, &item);
    pool_.Despawn(item);
  }

  void ClearAllContent() {
    while (!items_.empty()) RemoveContent(*items_.back());
  }

 private:
  SimplePool<Item> pool_;
  std::vector<Item*> items_;
};

}  // namespace nook::arcade
