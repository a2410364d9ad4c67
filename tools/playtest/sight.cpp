/*
 * Works out what a player could see and touch in the engine's tree of nodes. For sight, Screen
 * gathers the active nodes and the solid boxes once, then tests nodes against those boxes; for
 * touch, ReachOf tries points with the input's hit test. Both cut a node down with Clipped and
 * settle what lies on top with IsDrawnAfter. Many results hold plain pointers to nodes, so they
 * are of use only while those nodes live.
 */
#include "playtest/sight.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/base/strings.h"
#include "engine/graphics/fonts.h"
#include "engine/input/input.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/shapes.h"

namespace nook::playtest {
namespace {

constexpr float kSolidOpacity = 0.98f;
constexpr size_t kLongestQuote = 60;
// The middle first; the others find the free part of a node that is partly covered.
constexpr Vec2 kAimPoints[] = {
    {0.5f, 0.5f}, {0.5f, 0.15f}, {0.5f, 0.85f}, {0.15f, 0.5f}, {0.85f, 0.5f}};

void CollectActive(Node& node, std::vector<Node*>& nodes) {
  if (!node.active() || node.destroyed()) return;
  nodes.push_back(&node);
  for (Node* child : node.children()) CollectActive(*child, nodes);
}

// The root has an empty path; the first child of its third child has {2, 0}, given indices from 0.
std::vector<int> PathFromRoot(const Node& node) {
  if (node.parent() == nullptr) return {};
  std::vector<int> path = PathFromRoot(*node.parent());
  path.push_back(node.sibling_index());
  return path;
}

// Allows one unit of overhang on each side, so that rounding does not make a covered node count as
// seen.
bool Encloses(const Rect& outer, const Rect& inner) {
  return outer.Inset(-1).Contains(inner.origin()) &&
         outer.Inset(-1).Contains({inner.right(), inner.bottom()});
}

// Answers whether nodes are on screen, having looked for the solid boxes once.
class Screen {
 public:
  explicit Screen(Engine& engine) : nodes_(ActiveNodesUnder(engine.root())) {
    for (const Node* node : nodes_) {
      // A box with a rotation of its own does not fill its WorldRect, and would seem to hide nodes
      // that show at its corners.
      const bool solid = dynamic_cast<const Box*>(node) != nullptr && node->IsVisible() &&
                         node->color().a * node->WorldOpacity() >= kSolidOpacity &&
                         node->rotation() == 0;
      // Clipped, because the part of a box that an ancestor cuts off hides nothing.
      if (solid) covers_.emplace_back(node, Clipped(*node, node->WorldRect()));
    }
  }

  const std::vector<Node*>& nodes() const { return nodes_; }

  bool Shows(const Node& node) const {
    if (node.destroyed() || !node.IsVisible()) return false;
    const auto* label = dynamic_cast<const Label*>(&node);
    if (label != nullptr && label->color().a <= 0) return false;
    // A label is judged by its text, not its bounds, which may reach beyond a cover that hides all
    // the words.
    const Rect own = label != nullptr && !label->text().empty() ? label->TextRect() : node.bounds();
    const Rect rect = Clipped(node, node.WorldTransform().Apply(own));
    // One box must hide the whole rectangle: two that cover half each leave the node shown. The
    // node itself and boxes inside it do not count, or a button would be hidden by its own
    // background.
    return !rect.empty() && std::ranges::none_of(covers_, [&](const auto& cover) {
      return Encloses(cover.second, rect) && !cover.first->IsWithin(node) &&
             IsDrawnAfter(*cover.first, node);
    });
  }

 private:
  std::vector<Node*> nodes_;
  std::vector<std::pair<const Node*, Rect>> covers_;
};

// The control that a touch on `node` is meant for: the node itself, or the button around it.
const Node* ControlOf(const Node& node) {
  // The nearest node with handlers ends the search. If that is an ancestor with the role kArea,
  // the touch was not meant for it, and there is no control.
  for (const Node* at = &node; at != nullptr; at = at->parent()) {
    if (at->handlers() != nullptr)
      return at == &node || at->touch_role() != TouchRole::kArea ? at : nullptr;
  }
  return nullptr;
}

// Empty when a touch at `point` gets to the node.
std::string ObstacleAt(const Node& node, Vec2 point) {
  const Node* hit = node.engine().input().HitTest(point);
  if (hit != nullptr && hit->IsWithin(node)) return "";
  if (hit != nullptr && IsDrawnAfter(*hit, node)) return "is covered by " + Describe(*hit);
  // Here the hit is nothing, or lies beneath or around the node. That is fine if it is the button
  // around the node, or if the node belongs to no control; otherwise a control misses its touch.
  const Node* control = ControlOf(node);
  return control == nullptr || control == hit ? "" : "lets taps through";
}

bool IsWorthALine(const Node& node) {
  return !node.name().empty() || typeid(node) != typeid(Node) || node.handlers() != nullptr;
}

std::string Heading(const Node& node, std::string text) {
  std::string heading = ClassName(typeid(node));
  if (!node.name().empty()) heading += " " + node.name();
  // Counts and cuts code points, not bytes, so that no UTF-8 sequence is split.
  if (const std::u32string codes = DecodeUtf8(text); codes.size() > kLongestQuote) {
    text = EncodeUtf8(codes.substr(0, kLongestQuote)) + "...";
  }
  return text.empty() ? heading : fmt::format("{} \"{}\"", heading, text);
}

void DescribeBranch(const Screen& screen, const Node& node, int depth, std::string& out) {
  if (IsWorthALine(node) && screen.Shows(node)) {
    const auto* label = dynamic_cast<const Label*>(&node);
    // Depth grows only when a line is written, so the children of a skipped node move up to its
    // place instead of leaving a gap in the indentation.
    out += fmt::format("{:{}}{} {}{}\n", "", 2 * depth++,
                       Heading(node, label != nullptr ? Reading(*label) : ""),
                       Describe(node.WorldRect()),
                       node.handlers() != nullptr && !node.IsInteractable() ? " disabled" : "");
  }
  for (const Node* child : node.children()) DescribeBranch(screen, *child, depth, out);
}

}  // namespace

std::vector<Node*> ActiveNodesUnder(Node& root) {
  std::vector<Node*> nodes;
  CollectActive(root, nodes);
  return nodes;
}

bool IsDrawnAfter(const Node& node, const Node& other) {
  // Vectors compare element by element, and a prefix comes first: {2} < {2, 0} < {3}. So a child
  // comes after its parent, and a later sibling after the whole branch before it. Both nodes must
  // be in the same tree.
  return PathFromRoot(node) > PathFromRoot(other);
}

Rect Clipped(const Node& node, Rect world) {
  // Starts at the parent, since a node that clips cuts its children and not itself.
  for (const Node* outer = node.parent(); outer != nullptr; outer = outer->parent()) {
    if (outer->clips()) world = world.Intersection(outer->WorldRect());
  }
  return world.Intersection(Rect::At({}, node.engine().canvas_size()));
}

// Scans the whole tree at each call; for many nodes, share one Screen as LabelsOnScreen does.
bool IsOnScreen(const Node& node) { return Screen(node.engine()).Shows(node); }

std::vector<const Label*> LabelsOnScreen(Engine& engine) {
  const Screen screen(engine);
  std::vector<const Label*> labels;
  for (const Node* node : screen.nodes()) {
    const auto* label = dynamic_cast<const Label*>(node);
    if (label != nullptr && !Trim(label->text()).empty() && screen.Shows(*label)) {
      labels.push_back(label);
    }
  }
  return labels;
}

std::string PlainText(std::string_view text) { return Join(SplitWords(StripMarkup(text)), " "); }

std::string Reading(const Label& label) { return Join(SplitWords(label.PlainText()), " "); }

std::string TextUnder(const Node& root) {
  const auto* label = dynamic_cast<const Label*>(&root);
  std::string text = label != nullptr ? label->text() : "";
  for (const Node* child : root.children()) {
    // Leaves out inactive children, but does not ask whether the others are visible or covered.
    if (child->active()) text += " " + TextUnder(*child);
  }
  return PlainText(text);
}

std::optional<ScrollNeed> ScrollNeededFor(const Node& node) {
  // Goes from the innermost view outwards, and passes over a view that already shows the node or
  // can move it no further.
  for (auto* view = node.FindAncestor<ScrollView>(); view != nullptr;
       view = view->FindAncestor<ScrollView>()) {
    const Vec2 axis = view->axis() == ScrollView::Axis::kVertical ? Vec2{0, 1} : Vec2{1, 0};
    const Rect rect =
        (view->WorldTransform().Inverse() * node.WorldTransform()).Apply(node.bounds());
    const float off_centre = Dot(rect.centre() - view->bounds().centre(), axis);
    // How far the centres may be apart with the node still wholly in view, or still filling the
    // view if it is the larger. A node 50 high in a view of 400 has 175.
    const float slack = std::abs(Dot(view->size() - rect.size(), axis)) / 2;
    // Limits the move to what the view has left. At scroll 0 of a range of 200, a node 300 below
    // the centre gives 200; one 300 above gives 0, and so no need.
    const float units = std::clamp(off_centre, -view->scroll(), view->range() - view->scroll());
    if (std::abs(off_centre) > slack + 1 && std::abs(units) > 1) return ScrollNeed{view, units};
  }
  return std::nullopt;
}

Reach ReachOf(const Node& node) {
  if (!node.IsVisible()) return {.obstacle = "is hidden"};
  const Rect rect = Clipped(node, node.WorldRect());
  if (rect.empty()) return {.obstacle = "is off the screen, at " + Describe(node.WorldRect())};
  for (const Vec2 share : kAimPoints) {
    // Shares of the clipped rectangle, so that no point falls on a part that is cut off.
    const Vec2 point = rect.origin() + rect.size() * share;
    if (ObstacleAt(node, point).empty()) return {.point = point};
  }
  // Each point failed, so the one in the middle speaks for all.
  return {.obstacle = ObstacleAt(node, rect.centre())};
}

std::vector<Pose> PosesOnScreen(Engine& engine) {
  std::vector<Pose> poses;
  for (const Node* node : ActiveNodesUnder(engine.root())) {
    // Covered nodes and those beyond the canvas are kept; this is the only test.
    if (!node->IsVisible()) continue;
    const auto* label = dynamic_cast<const Label*>(node);
    poses.push_back({node, node->WorldRect(), node->WorldOpacity(), node->color(),
                     label != nullptr ? label->text() : ""});
  }
  return poses;
}

std::string ClassName(const std::type_info& type) {
  // The demangler allocates with malloc, hence std::free. It gives null when it fails, and the raw
  // name serves instead.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name = readable ? readable.get() : type.name();
  // Template arguments go first, as they may hold colons too: a::List<b::Item> becomes a::List,
  // then List. Without a colon, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole
  // name.
  name = name.substr(0, name.find('<'));
  return name.substr(name.rfind(':') + 1);
}

std::string Describe(const Node& node) { return Heading(node, TextUnder(node)); }

std::string Describe(const Rect& rect) {
  return fmt::format("[{:.0f},{:.0f} {:.0f}x{:.0f}]", rect.x, rect.y, rect.width, rect.height);
}

std::string DescribeTree(Engine& engine) {
  std::string out;
  DescribeBranch(Screen(engine), engine.root(), 0, out);
  return out;
}

}  // namespace nook::playtest
