/*
 * Looks for layout faults on the present screen and describes each in a line of text. The poses of
 * an earlier moment show which nodes have come to rest; moving ones are checked for missing glyphs
 * alone, as their place and size are still changing. Nodes at rest have their text and controls
 * measured against the screen, clipping ancestors, boxes and least sizes. Controls that pass the
 * visibility tests are gathered on the way and compared in pairs at the end, so that step must
 * follow the walk over the poses.
 */
#include "playtest/audit.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/input/input.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/shapes.h"

namespace nook::playtest {
namespace {

constexpr float kSmallestText = 32;
constexpr float kSmallestButton = 96;
constexpr float kSmallestCell = 80;
constexpr float kSizeTolerance = 0.5f;
constexpr float kEdgeTolerance = 2;
constexpr char kPencilNotes[] = "PencilNotes";

// Whether `holds` is true of the node or of an ancestor below `top`.
template <class Predicate>
bool AnyUpFrom(const Node& node, Predicate holds, const Node* top = nullptr) {
  // `top` itself is not tested. Without one, the walk goes on through the root.
  for (const Node* at = &node; at != top; at = at->parent()) {
    if (holds(*at)) return true;
  }
  return false;
}

// A tween that is still in its delay, or at its turning point, holds a node still for a while.
bool IsInMidTween(const Node& node) {
  const bool slid = !node.place().at && node.offset() != Vec2{};
  return (slid || node.scale() != Vec2{1, 1}) && node.IsTweening();
}

// Put somewhere by hand, and not by a layout.
bool IsDisplaced(const Node& node) {
  const Insets& margin = node.place().margin;
  return node.place().at || node.offset() != Vec2{} ||
         std::min({margin.left, margin.top, margin.right, margin.bottom}) < 0;
}

// Quarter turns keep the sides upright, so 90 and 180 do not count as turned, while 45 does.
bool IsTurned(const Node& node) { return std::fmod(node.rotation(), 90.0f) != 0; }

// A node that lets taps through, or lies within one that does, is no control even if it has
// handlers.
bool IsControl(const Node& node) {
  const PointerHandlers* handlers = node.handlers();
  return handlers != nullptr && (handlers->presses() || handlers->drags()) &&
         node.touch_role() != TouchRole::kArea &&
         !AnyUpFrom(node, [](const Node& at) { return !at.blocks_taps(); });
}

bool LiesUnderAPanel(const Node& control) {
  // Only the middle of the visible part is probed, so a panel that covers just a corner does not
  // count.
  const Vec2 middle = Clipped(control, control.WorldRect()).centre();
  const Node* hit = control.engine().input().HitTest(middle);
  if (hit == nullptr || hit->IsWithin(control) || !IsDrawnAfter(*hit, control)) return false;
  // A panel that holds the control is its background and not a cover, hence the last condition.
  return AnyUpFrom(*hit, [&](const Node& at) {
    return at.handlers() != nullptr && at.touch_role() == TouchRole::kArea && !control.IsWithin(at);
  });
}

bool SticksOut(const Rect& rect, const Rect& frame) {
  // What is lost on two opposite sides adds up: 1.5 units beyond each edge make 3, which is over
  // the tolerance of 2.
  const Rect inside = rect.Intersection(frame);
  return rect.width - inside.width > kEdgeTolerance || rect.height - inside.height > kEdgeTolerance;
}

// Whether an edge of the screen or of a clipping node cuts `rect` in a way that no scrolling mends.
bool IsCutOff(const Node& node, Rect rect) {
  for (const Node* outer = node.parent(); outer != nullptr; outer = outer->parent()) {
    if (!outer->clips()) continue;
    const Rect frame = outer->WorldRect();
    if (const auto* view = dynamic_cast<const ScrollView*>(outer)) {
      const bool vertical = view->axis() == ScrollView::Axis::kVertical;
      // Along the scrolling axis the rect becomes a sliver in the middle of the view, since
      // scrolling can bring the node there. The other axis keeps its true extent. The sliver also
      // stands for the node in the frames further out.
      rect = vertical ? Rect{rect.x, frame.centre().y, rect.width, 1}
                      : Rect{frame.centre().x, rect.y, 1, rect.height};
    }
    if (SticksOut(rect, frame)) return true;
  }
  return SticksOut(rect, Rect::At({}, node.engine().canvas_size()));
}

// A layout that overflows pushes a node out of sight; a panel that waits there was moved by hand.
bool IsPushedOutOfSight(const Node& node, const Rect& rect) {
  return Clipped(node, rect).empty() && IsCutOff(node, rect) && !AnyUpFrom(node, IsDisplaced);
}

bool SpillsOutOfItsBox(const Label& label, const Rect& rect) {
  const Box* box = label.FindAncestor<Box>();
  const auto is_free = [](const Node& at) { return IsDisplaced(at) || at.clips(); };
  // A box without colour has no visible edge to cross. A label that was moved by hand or clips, or
  // has such a node between it and the box, is let off.
  return box != nullptr && box->color().a > 0 && !AnyUpFrom(label, is_free, box) &&
         SticksOut(rect, box->WorldRect());
}

// The lines of a text without the empty room above and below the letters.
Rect InkOf(const Label& label) {
  const TextLayout& layout = label.text_layout();
  const float room = std::max(0.0f, layout.line_height - layout.font_size * kCapHeight) / 2;
  return label.WorldTransform().Apply(
      Insets(0, room).Inside(label.TextRect()).Intersection(label.bounds()));
}

class Audit {
 public:
  // The labels on screen must be known before `Check` runs, because `CheckText` looks them up.
  // `earlier_` points into the caller's vector, which is read only while this constructor runs.
  Audit(Engine& engine, const std::vector<Pose>& earlier) {
    for (const Pose& pose : earlier) earlier_[pose.node] = &pose;
    for (const Label* label : LabelsOnScreen(engine)) labels_on_screen_.insert(label);
    for (const Pose& pose : PosesOnScreen(engine)) Check(pose);
    CheckOverlaps();
  }

  const std::vector<std::string>& faults() const { return faults_; }

 private:
  // A node that was absent earlier is not at rest. Equal poses are not enough, since a tween can
  // pause, so its ancestors are asked too.
  bool IsAtRest(const Pose& now) const {
    const auto before = earlier_.find(now.node);
    return before != earlier_.end() && before->second->rect == now.rect &&
           before->second->opacity == now.opacity && !AnyUpFrom(*now.node, IsInMidTween);
  }

  void Check(const Pose& pose) {
    const Node& node = *pose.node;
    CheckGlyphs(node);
    if (!IsAtRest(pose)) return;
    if (const auto* label = dynamic_cast<const Label*>(&node)) CheckText(*label);
    if (IsControl(node)) CheckControl(node, pose.rect);
  }

  void CheckGlyphs(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    if (label != nullptr && label->LacksGlyphs()) Report(node, "lacks a glyph");
    const auto* icon = dynamic_cast<const Icon*>(&node);
    if (icon != nullptr && icon->LacksGlyphs()) Report(node, "lacks a glyph for " + icon->icon());
    const auto* emoji = dynamic_cast<const Emoji*>(&node);
    if (emoji != nullptr && emoji->LacksGlyphs())
      Report(node, "lacks a glyph for " + emoji->emoji());
  }

  void CheckText(const Label& label) {
    if (Reading(label).empty()) return;
    const Rect ink = InkOf(label);
    // Comes before the test for being on screen, so that a label with nothing left in view can
    // still be reported.
    if (IsPushedOutOfSight(label, ink)) Report(label, "is cut off whole");
    if (!labels_on_screen_.contains(&label)) return;

    // At most one of these four faults is reported for a label, the first that applies.
    const TextLayout& layout = label.text_layout();
    // A field breaks a long run of typed letters where it must, and does not call that cut.
    if (layout.broke_word && label.IsCut()) {
      Report(label, "is cut in mid-word");
    } else if (label.IsCut()) {
      Report(label, fmt::format("is cut: it needs {:.0f}x{:.0f}", layout.size.x, layout.size.y));
    } else if (IsCutOff(label, ink)) {
      Report(label, "is cut off at an edge");
    } else if (SpillsOutOfItsBox(label, ink)) {
      Report(label, "is cut: it spills out of its box");
    }
    // The size as seen, after scaling: 40 at a scale of 0.75 is 30 and gets reported, while 31.6
    // is within the tolerance.
    const float size = layout.font_size * label.WorldTransform().Scale().y;
    const auto holds_notes = [](const Node& at) { return at.name() == kPencilNotes; };
    if (size < kSmallestText - kSizeTolerance && !AnyUpFrom(label, holds_notes)) {
      Report(label, fmt::format("is too small: size {:.1f}, not {}", size, kSmallestText));
    }
  }

  void CheckControl(const Node& control, const Rect& rect) {
    if (IsPushedOutOfSight(control, rect)) Report(control, "leaves the screen");
    // A control scrolled or moved out of view has nothing more to measure. One whose own rect is
    // empty goes on, so that its size can be reported.
    if (Clipped(control, rect).empty() && !rect.empty()) return;
    if (LiesUnderAPanel(control)) return;

    if (IsCutOff(control, rect)) Report(control, "leaves the screen");
    // Taken from the node's own sides and not from `rect`, which would be larger than the control
    // if it is turned.
    const Vec2 size = control.size() * control.WorldTransform().Scale();
    const float least = control.touch_role() == TouchRole::kCell ? kSmallestCell : kSmallestButton;
    if (std::min(size.x, size.y) < least - kSizeTolerance) {
      Report(control, fmt::format("is too small to tap: under {}", least));
    }
    // The upright box around a turned control says little about what it covers.
    if (control.IsInteractable() && !AnyUpFrom(control, IsTurned)) {
      // Only the visible part is kept, so controls cannot overlap where one of them is clipped
      // away.
      controls_.emplace_back(&control, Clipped(control, rect));
    }
  }

  void CheckOverlaps() {
    for (size_t i = 0; i < controls_.size(); ++i) {
      // With `j` below `i`, each pair is met once and no control is compared with itself.
      for (size_t j = 0; j < i; ++j) {
        const auto& [upper, upper_rect] = controls_[i];
        const auto& [lower, lower_rect] = controls_[j];
        // Trimming 1 unit from each side lets neighbours share a strip up to 2 units wide.
        if (upper_rect.Intersection(lower_rect).Inset(kEdgeTolerance / 2).empty()) continue;
        // Controls whose nearest scroll views differ may pass over each other as one of them
        // scrolls, so they are not compared.
        const bool scroll_apart =
            upper->FindAncestor<ScrollView>() != lower->FindAncestor<ScrollView>();
        if (upper->IsWithin(*lower) || scroll_apart) continue;
        Report(*upper, fmt::format("overlaps {} {}", Describe(*lower), Describe(lower_rect)));
      }
    }
  }

  void Report(const Node& node, std::string_view fault) {
    faults_.push_back(fmt::format("{} {} {}", Describe(node), Describe(node.WorldRect()), fault));
  }

  std::map<const Node*, const Pose*> earlier_;
  std::set<const Label*> labels_on_screen_;
  std::vector<std::pair<const Node*, Rect>> controls_;
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> FindFaults(Engine& engine, const std::vector<Pose>& earlier) {
  // The result is copied out before the temporary `Audit` that owns the list is destroyed.
  return Audit(engine, earlier).faults();
}

}  // namespace nook::playtest
