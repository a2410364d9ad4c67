#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/engine.h"

namespace nook {
class Label;
class ScrollView;
}  // namespace nook

/// What a player would see of the scene tree, and where a finger would land.
namespace nook::playtest {

/// The active nodes from `root` down, in drawing order.
std::vector<Node*> ActiveNodesUnder(Node& root);
bool IsDrawnAfter(const Node& node, const Node& other);

/// What is left of a world rectangle of `node` inside the canvas and its ancestors' clips.
Rect Clipped(const Node& node, Rect world);
/// Visible, with some of it inside the canvas and its clips, and not behind a solid box.
bool IsOnScreen(const Node& node);
std::vector<const Label*> LabelsOnScreen(Engine& engine);

/// Without markup, and with single blanks for line breaks and other white space.
std::string PlainText(std::string_view text);
/// The same of a label, which may show what looks like markup as it is.
std::string Reading(const Label& label);
/// The plain texts of the active labels from `root` down, joined by blanks.
std::string TextUnder(const Node& root);

/// The nearest scroll view that has yet to bring the node into view and can do so, and by how many
/// units it must scroll.
struct ScrollNeed {
  const ScrollView* view;
  float units;
};
std::optional<ScrollNeed> ScrollNeededFor(const Node& node);

/// A point at which a finger reaches a node, or the reason why there is none.
struct Reach {
  std::optional<Vec2> point{};
  std::string obstacle{};
};
Reach ReachOf(const Node& node);

/// Where each visible node is and what it shows, to tell whether anything moved.
struct Pose {
  const Node* node;
  Rect rect;
  float opacity;
  Color color;
  std::string text;

  bool operator==(const Pose&) const = default;
};
std::vector<Pose> PosesOnScreen(Engine& engine);

std::string ClassName(const std::type_info& type);
/// Its class, name and text, as far as it has them: `Button Next "Play on"`.
std::string Describe(const Node& node);
std::string Describe(const Rect& rect);
/// The visible nodes, one a line, indented by depth.
std::string DescribeTree(Engine& engine);

}  // namespace nook::playtest
