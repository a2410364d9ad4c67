/*
 * Lays out a scrolling grid and gives a row its centring motion. Once SetTargetToCenter has been
 * called, a step on each frame compares the active items with the middle of the view, sizes them
 * by distance and picks the nearest. After half a second without a drag, the same step also
 * scrolls towards that item.
 */
#include "arcade/shared/grid_view.h"

#include "core/helpers/numbers.h"
#include "engine/base/lists.h"

namespace nook::arcade {
namespace {

constexpr int kColumns = 5;
constexpr float kCentredScale = 1.8f;
constexpr float kSnapDelay = 0.5f;
/// The share of the remaining way that the snap covers in a second.
constexpr float kSnapSpeed = 5;

Layout GridLayout(Vec2 cell_size, float spacing, ScrollView::Axis axis) {
  const bool vertical = axis == ScrollView::Axis::kVertical;
  const Layout grid = Layout::Grid(vertical ? kColumns : 1, spacing, cell_size);
  return (vertical ? grid : grid.ByColumn()).Justified(Justify::kStart);
}

}  // namespace

GridScroller::GridScroller(Vec2 cell_size, float spacing, Axis axis)
    : ScrollView(GridLayout(cell_size, spacing, axis), axis), pitch_(cell_size.x + spacing) {}

void GridScroller::SetTargetToCenter() {
  EachFrame([this](float seconds) { Centre(seconds); });
}

void GridScroller::Centre(float seconds) {
  // Pooled items that are idle stay in the content as inactive children, so they are dropped
  // first: selected_id_ is a position among the active items.
  std::vector<Node*> items = content().children();
  std::erase_if(items, [](const Node* item) { return !item->active(); });
  selected_id_ = 0;
  // An item must be less than one pitch away to be picked, and on a tie the earlier one stays.
  // With none that near, the position is 0.
  float nearest = pitch_;
  for (int i = 0; i < Count(items); ++i) {
    const float distance = std::abs(items[i]->WorldPosition().x - WorldPosition().x);
    items[i]->SetScale(Lerp(kCentredScale, 1, std::min(distance / pitch_, 1.0f)));
    if (distance >= nearest) continue;
    nearest = distance;
    selected_id_ = i;
  }
  seconds_since_drag_ = dragging() ? 0 : seconds_since_drag_ + seconds;
  if (seconds_since_drag_ < kSnapDelay) return;
  // Item 2 of five lies at 2 / 4 = 0.5 of the scroll range.
  const float goal = Ratio(selected_id_, Count(items) - 1);
  // The cap at 1 keeps a long frame from carrying the scroll past its goal.
  SetNormalized(Lerp(normalized(), goal, std::min(kSnapSpeed * seconds, 1.0f)));
}

}  // namespace nook::arcade
