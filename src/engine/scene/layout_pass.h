#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace nook {

/// The layout algorithm. Sizes are asked for from the leaves up, given a width, and boxes are
/// handed out from the root down. Both are kept until something inside a node changes.
class LayoutPass {
 public:
  /// What `node` asks for within `max_width`, without its margin.
  static Vec2 Measure(const Node& node, float max_width);
  /// Gives `node` its box and, if need be, arranges what is inside it.
  static void Place(Node& node, Rect box);

  /// The defaults of Node::MeasureContent and Node::ArrangeChildren.
  static Vec2 MeasureChildren(const Node& node, float max_width);
  static void ArrangeChildren(Node& node);

 private:
  using Nodes = std::vector<Node*>;

  static bool Flows(const Node& child, const Layout& layout);
  static Nodes FlowingChildren(const Node& node);
  static Vec2 MeasureOuter(const Node& node, float max_width);
  static void PlaceWithin(Node& node, Rect room, bool stretch_width, bool stretch_height);
  static std::vector<float> ShareLine(const Nodes& nodes, const Layout& layout, Vec2 room);
  static std::vector<Nodes> BreakLines(const Nodes& nodes, float gap, float width);

  static Vec2 MeasureLine(const Nodes& nodes, const Layout& layout, float width);
  static Vec2 MeasureCell(const Nodes& nodes, const Layout& layout, float width);
  static Vec2 MeasureWrap(const Nodes& nodes, const Layout& layout, float width);
  static void ArrangeLine(const Nodes& nodes, const Layout& layout, Rect room);
  static void ArrangeGrid(const Nodes& nodes, const Layout& layout, Rect room);
  static void ArrangeWrap(const Nodes& nodes, const Layout& layout, Rect room);
};

}  // namespace nook
