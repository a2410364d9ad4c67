/*
 * Sizes nodes and gives them their boxes, in two steps: sizes are measured under a given width,
 * then boxes are handed down within the room there is. MeasureChildren adds up a container
 * according to its kind of layout, and ArrangeChildren places its children, in coordinates that
 * start at the parent's top left corner. Both steps share ShareLine, BreakLines and GridShape, so
 * that the arrangement agrees with what was measured. Widths are settled before heights, as the
 * height of content may depend on its width. Each node keeps its last measurement and its box.
 */
#include "engine/scene/layout_pass.h"

#include <numeric>

#include "engine/base/lists.h"

namespace nook {
namespace {

using Kind = Layout::Kind;

// Sums of measured widths come back a hair too large for the room that was made for them.
constexpr float kSlack = 0.01f;

// Relies on Align listing its places row by row, three to a row. kRight is 5, so row 1 and column
// 2, which gives (1, 0.5): all the spare width and half the spare height go before the node.
Vec2 Fraction(Align align) {
  const int index = static_cast<int>(align == Align::kDefault ? Align::kCentre : align);
  const int row = index / 3;
  return Vec2{index % 3, row} / 2;
}

// The room left before the first child. When children overrun the room, spare is negative and a
// centred line sticks out equally at both ends. kSpread gets 0 here, since ArrangeLine puts its
// spare room into the gaps.
float Lead(Justify justify, float spare) {
  if (justify == Justify::kCentre) return spare / 2;
  return justify == Justify::kEnd ? spare : 0;
}

float Gaps(int count, float gap) { return static_cast<float>(std::max(0, count - 1)) * gap; }

float Sum(const std::vector<float>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0f);
}

// Columns and rows.
Vec2 GridShape(const Layout& layout, int cells) {
  const int fixed = std::max(1, layout.count);
  // Rounds up, so that a last line that is only partly filled counts: 7 cells in 3 columns need (7
  // + 2) / 3 = 3 rows.
  const int other = std::max(1, (cells + fixed - 1) / fixed);
  return layout.by_column ? Vec2{other, fixed} : Vec2{fixed, other};
}

// Counts a gap after each cell and takes the last one off: 3 columns of 100 with a gap of 10 make
// 320.
Vec2 GridSize(Vec2 shape, Vec2 cell, Vec2 gap) { return shape * (cell + gap) - gap; }

// The limit that takes `excess` off the sizes by cutting the largest first, so that a long text
// gives way before a title does.
float CommonLimit(std::vector<float> sizes, float excess) {
  // Sizes of 100, 60 and 20 with an excess of 50: cutting one gives a limit of 50, below the next
  // size of 60, so two are cut, to (160 - 50) / 2 = 55. The result, 55, 55 and 20, is 50 less than
  // before.
  std::sort(sizes.rbegin(), sizes.rend());
  float total = 0;
  for (int cut = 1; cut <= Count(sizes); ++cut) {
    total += sizes[cut - 1];
    const float limit = (total - excess) / static_cast<float>(cut);
    if (cut == Count(sizes) || limit >= sizes[cut]) return std::max(0.0f, limit);
  }
  return 0;
}

}  // namespace

Vec2 LayoutPass::Measure(const Node& node, float max_width) {
  // A floating size overrides what the place asks for. After it, two fixed lengths settle the
  // matter without measuring the content.
  if (node.floating_size_) return *node.floating_size_;
  const nook::Place& place = node.place_;
  if (place.width.is_fixed() && place.height.is_fixed()) {
    return {place.width.value, place.height.value};
  }
  const float width = place.width.is_fixed() ? place.width.value : std::max(0.0f, max_width);
  // Only the result for the latest width is kept, so whatever changes a node's content has to
  // reset measured_for_, or the old size is returned.
  if (node.measured_for_ != width) {
    node.measured_ = node.MeasureContent(width);
    node.measured_for_ = width;
  }
  return {
      place.width.is_fixed() ? width : node.measured_.x,
      place.height.is_fixed() ? place.height.value : std::max(node.measured_.y, place.min_height)};
}

// Here max_width includes the margins, and so does the result.
Vec2 LayoutPass::MeasureOuter(const Node& node, float max_width) {
  const Vec2 margin = node.place_.margin.total();
  return Measure(node, max_width - margin.x) + margin;
}

void LayoutPass::Place(Node& node, Rect box) {
  const bool resized = box.size() != node.box_.size();
  node.box_ = box;
  // Boxes are relative to the parent, so a node that only moves needs no new arrangement of its
  // children.
  if (!resized && !node.layout_stale_) return;
  // Cleared before arranging, so that a change made along the way can mark the layout stale again.
  // OnResize comes last and finds the children already placed.
  node.layout_stale_ = false;
  node.ArrangeChildren();
  if (resized) node.OnResize();
}

// Places a node in its room by its margin, lengths and alignment. The stretch flags make a length
// that isn't fixed fill the room along that axis.
void LayoutPass::PlaceWithin(Node& node, Rect room, bool stretch_width, bool stretch_height) {
  if (node.floating_size_) return Place(node, Rect::At({}, *node.floating_size_));
  const nook::Place& place = node.place_;
  room = place.margin.Inside(room);
  Vec2 size = Measure(node, room.width + kSlack);
  const auto settle = [&node](float& extent, Length length, float available, bool stretch) {
    if (length.is_fixed()) return;
    // Content that is too large is cut to the room only if the node can shrink; otherwise it keeps
    // its size and overruns.
    const bool squeezed = extent > available + kSlack && node.in_layout() && node.CanShrink();
    if (length.is_fill() || stretch || squeezed) extent = available;
  };
  settle(size.x, place.width, room.width, stretch_width);
  settle(size.y, place.height, room.height, stretch_height);
  // A node of 100 by 40 centred in a room of 300 by 100 gets the offset (200, 60) * 0.5 = (100,
  // 30).
  Place(node, Rect::At(room.origin() + (room.size() - size) * Fraction(place.align), size));
}

// Whether a child takes a place in line with the others. False for every child of a stack, whose
// children are placed one by one.
bool LayoutPass::Flows(const Node& child, const Layout& layout) {
  const bool overlay = child.place_.overlay;
  return child.active_ && !child.destroyed() && child.in_layout() && !overlay &&
         layout.kind != Kind::kStack;
}

LayoutPass::Nodes LayoutPass::FlowingChildren(const Node& node) {
  Nodes nodes;
  for (const auto& child : node.children_) {
    if (Flows(*child, node.layout_)) nodes.push_back(child.get());
  }
  return nodes;
}

// The length of each node along a row or column, margins included.
std::vector<float> LayoutPass::ShareLine(const Nodes& nodes, const Layout& layout, Vec2 room) {
  const bool row = layout.kind != Kind::kColumn;
  const auto along = [row](Vec2 vector) { return row ? vector.x : vector.y; };
  const auto length_of = [row](const Node* node) {
    return row ? node->place_.width : node->place_.height;
  };
  std::vector<float> sizes;
  float shares = 0;
  for (const Node* node : nodes) {
    const Length length = length_of(node);
    // A filling child starts from its margins and least height, and gets its share of the spare
    // room on top.
    const Vec2 least = node->place_.margin.total() + Vec2{0, node->place_.min_height};
    sizes.push_back(along(length.is_fill() ? least : MeasureOuter(*node, room.x + kSlack)));
    if (length.is_fill()) shares += length.value;
  }

  const float spare = along(room) - Gaps(Count(nodes), along(layout.gap)) - Sum(sizes);
  const auto yields = [&](int i) { return length_of(nodes[i]).is_auto() && nodes[i]->CanShrink(); };
  // A shortage within the slack is ignored, so that rounding doesn't squeeze anything.
  if (spare < -2 * kSlack) {
    std::vector<float> yielding;
    for (int i = 0; i < Count(nodes); ++i) {
      if (yields(i)) yielding.push_back(sizes[i]);
    }
    // Only automatic lengths that can shrink give way, so a line of fixed sizes may still overrun
    // the room. The limit applies to sizes with their margins.
    const float limit = CommonLimit(std::move(yielding), -spare);
    for (int i = 0; i < Count(nodes); ++i) {
      if (yields(i)) sizes[i] = std::min(sizes[i], limit);
    }
  } else if (spare > 0 && shares > 0) {
    for (int i = 0; i < Count(nodes); ++i) {
      // In a room of 320 with gaps of 10, a fixed child of 90 leaves 320 - 20 - 90 = 210; weights
      // of 1 and 2 then get 70 and 140.
      if (length_of(nodes[i]).is_fill()) sizes[i] += spare * length_of(nodes[i]).value / shares;
    }
  }
  return sizes;
}

std::vector<LayoutPass::Nodes> LayoutPass::BreakLines(const Nodes& nodes, float gap, float width) {
  std::vector<Nodes> lines;
  float used = 0;
  for (Node* node : nodes) {
    const float needed = MeasureOuter(*node, width).x;
    // The first child always opens a line, however wide it is. With a width of 100 and a gap of
    // 10, three children of 40 break after the second: used is then 100, and 100 + 40 is too much.
    if (lines.empty() || used + needed > width + kSlack) {
      lines.emplace_back();
      used = 0;
    }
    lines.back().push_back(node);
    used += needed + gap;
  }
  return lines;
}

Vec2 LayoutPass::MeasureLine(const Nodes& nodes, const Layout& layout, float width) {
  if (layout.kind == Kind::kColumn) {
    Vec2 size{0, Gaps(Count(nodes), layout.gap.y)};
    for (const Node* node : nodes) {
      const Vec2 needed = MeasureOuter(*node, width);
      size = {std::max(size.x, needed.x), size.y + needed.y};
    }
    return size;
  }
  // Widths are shared out first, so that each height is measured at the width the child will
  // really get. The height of 0 isn't used for a row.
  const std::vector<float> widths = ShareLine(nodes, layout, {width, 0});
  Vec2 size{Gaps(Count(nodes), layout.gap.x), 0};
  for (int i = 0; i < Count(nodes); ++i) {
    const Vec2 needed = MeasureOuter(*nodes[i], widths[i] + kSlack);
    size = {size.x + needed.x, std::max(size.y, needed.y)};
  }
  return size;
}

Vec2 LayoutPass::MeasureCell(const Nodes& nodes, const Layout& layout, float width) {
  const float columns = GridShape(layout, Count(nodes)).x;
  const float cell_width =
      layout.cell.x > 0 ? layout.cell.x : (width + layout.gap.x) / columns - layout.gap.x;
  Vec2 cell = layout.cell;
  for (const Node* node : nodes) {
    // With both sides of the cell given, no child needs measuring. Otherwise the largest child
    // sets each side that was left at 0.
    if (layout.cell.x > 0 && layout.cell.y > 0) break;
    const Vec2 needed = MeasureOuter(*node, cell_width);
    if (layout.cell.x <= 0) cell.x = std::max(cell.x, needed.x);
    if (layout.cell.y <= 0) cell.y = std::max(cell.y, needed.y);
  }
  return cell;
}

Vec2 LayoutPass::MeasureWrap(const Nodes& nodes, const Layout& layout, float width) {
  const std::vector<Nodes> lines = BreakLines(nodes, layout.gap.x, width);
  Vec2 size{0, Gaps(Count(lines), layout.gap.y)};
  for (const Nodes& line : lines) {
    const Vec2 needed = MeasureLine(line, layout, width);
    size = {std::max(size.x, needed.x), size.y + needed.y};
  }
  return size;
}

Vec2 LayoutPass::MeasureChildren(const Node& node, float max_width) {
  const Layout& layout = node.layout_;
  const float width = max_width - layout.padding.total().x;
  const Nodes nodes = FlowingChildren(node);
  Vec2 size;
  if (layout.kind == Kind::kStack) {
    for (const auto& child : node.children_) {
      // Flows is false for all children of a stack, so it is asked as if this were a row, which
      // leaves just the tests of the child itself.
      if (!Flows(*child, Layout::Row())) continue;
      const Vec2 needed = MeasureOuter(*child, width);
      size = {std::max(size.x, needed.x), std::max(size.y, needed.y)};
    }
  } else if (layout.kind == Kind::kWrap) {
    size = MeasureWrap(nodes, layout, width);
  } else if (layout.kind != Kind::kGrid) {
    size = MeasureLine(nodes, layout, width);
  } else if (!nodes.empty()) {
    // A grid without children doesn't come here and takes up only its padding; GridShape would
    // count one line of cells.
    size = GridSize(GridShape(layout, Count(nodes)), MeasureCell(nodes, layout, width), layout.gap);
  }
  return size + layout.padding.total();
}

void LayoutPass::ArrangeLine(const Nodes& nodes, const Layout& layout, Rect room) {
  const bool row = layout.kind != Kind::kColumn;
  const std::vector<float> sizes = ShareLine(nodes, layout, room.size());
  float gap = row ? layout.gap.x : layout.gap.y;
  const float spare = (row ? room.width : room.height) - Sum(sizes) - Gaps(Count(nodes), gap);
  if (layout.justify == Justify::kSpread && spare > 0 && Count(nodes) > 1) {
    // Spare room of 60 among 4 children widens each of the 3 gaps by 20. A single child stays at
    // the start.
    gap += spare / static_cast<float>(Count(nodes) - 1);
  }
  float at = (row ? room.x : room.y) + Lead(layout.justify, spare);
  for (int i = 0; i < Count(nodes); ++i) {
    const Rect slot =
        row ? Rect{at, room.y, sizes[i], room.height} : Rect{room.x, at, room.width, sizes[i]};
    // Along the line a child fills the slot that ShareLine gave it, unless its length is fixed.
    // Across it, a column stretches only children of default alignment, and a row leaves the
    // height to the child.
    PlaceWithin(*nodes[i], slot, row || nodes[i]->place_.align == Align::kDefault, !row);
    at += sizes[i] + gap;
  }
}

void LayoutPass::ArrangeGrid(const Nodes& nodes, const Layout& layout, Rect room) {
  const Vec2 shape = GridShape(layout, Count(nodes));
  const Vec2 pitch = room.size() + layout.gap;
  const Vec2 cell{layout.cell.x > 0 ? layout.cell.x : pitch.x / shape.x - layout.gap.x,
                  layout.cell.y > 0 ? layout.cell.y : pitch.y / shape.y - layout.gap.y};
  // Zero along an axis where the cells share the room, so only cells of a given size are moved.
  // Columns are always centred, and justify acts on the rows alone.
  const Vec2 spare = room.size() - GridSize(shape, cell, layout.gap);
  const Vec2 corner = room.origin() + Vec2{spare.x / 2, Lead(layout.justify, spare.y)};
  const int count = std::max(1, layout.count);
  for (int i = 0; i < Count(nodes); ++i) {
    const int line = i / count;
    const Vec2 index = layout.by_column ? Vec2{line, i % count} : Vec2{i % count, line};
    const bool stretch = nodes[i]->place_.align == Align::kDefault;
    PlaceWithin(*nodes[i], Rect::At(corner + index * (cell + layout.gap), cell), stretch, stretch);
  }
}

void LayoutPass::ArrangeWrap(const Nodes& nodes, const Layout& layout, Rect room) {
  // The lines as a whole are centred vertically, whatever justify says; it acts within each line.
  // Measuring with the same width as BreakLines below keeps the lines the same in both.
  float y = room.y + (room.height - MeasureWrap(nodes, layout, room.width).y) / 2;
  for (const Nodes& line : BreakLines(nodes, layout.gap.x, room.width)) {
    const float height = MeasureLine(line, layout, room.width).y;
    ArrangeLine(line, layout, {room.x, y, room.width, height});
    y += height + layout.gap.y;
  }
}

void LayoutPass::ArrangeChildren(Node& node) {
  const Layout& layout = node.layout_;
  const Rect whole = Rect::At({}, node.box_.size());
  const Rect room = layout.padding.Inside(whole);
  const Nodes nodes = FlowingChildren(node);
  if (layout.kind == Kind::kGrid) {
    ArrangeGrid(nodes, layout, room);
  } else if (layout.kind == Kind::kWrap) {
    ArrangeWrap(nodes, layout, room);
  } else if (layout.kind != Kind::kStack) {
    ArrangeLine(nodes, layout, room);
  }
  // NOLINTNEXTLINE(modernize-loop-convert): an OnResize() may add children.
  for (size_t i = 0; i < node.children_.size(); ++i) {
    Node& child = *node.children_[i];
    // Children that flow have had their boxes above.
    if (!child.active_ || child.destroyed() || Flows(child, layout)) continue;
    // Children of a stack stay inside the padding, while overlays and nodes outside the layout get
    // the parent's whole box.
    PlaceWithin(child, child.in_layout() && !child.place_.overlay ? room : whole, false, false);
  }
}

}  // namespace nook
