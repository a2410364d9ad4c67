/*
 * Keeps a tree of boxes, each owned by its parent, and works out which are enabled and where each
 * one stands. Anything that can alter sizes goes through Remeasure(), which marks the path up to
 * the root stale; the next read of a size or position then lays the tree out again from the root.
 * Changes that only alter the picture ask for a redraw and leave the boxes alone. Destroying marks
 * a subtree and queues it with the stage, so a dead node can still sit in children_ beside the
 * living.
 */
#include "engine/scene/node.h"

#include <cassert>

#include "engine/base/lists.h"
#include "engine/engine.h"
#include "engine/scene/layout_pass.h"
#include "engine/scene/stage.h"

namespace nook {
namespace {

// Below this opacity or scale nothing can be seen.
constexpr float kFaintest = 0.004f;

// An OnResize() may ask for another pass; two that keep undoing each other must not hang.
constexpr int kMostLayoutPasses = 4;

// Set during a layout pass, whose callbacks read boxes as they are instead of starting another.
thread_local bool laying_out = false;

// Only what differs from the default is taken over: a width set by the child's constructor
// survives a place that gives just a height. For the same reason a place cannot turn an overlay
// off or set a width back to auto.
void Merge(Place& place, Place wanted) {
  if (!wanted.name.empty()) place.name = std::move(wanted.name);
  if (!wanted.width.is_auto()) place.width = wanted.width;
  if (!wanted.height.is_auto()) place.height = wanted.height;
  if (wanted.align != Align::kDefault) place.align = wanted.align;
  if (wanted.margin != Insets{}) place.margin = wanted.margin;
  if (wanted.at) place.at = wanted.at;
  if (wanted.overlay) place.overlay = true;
  if (wanted.min_height > 0) place.min_height = wanted.min_height;
}

}  // namespace

Node::Node(Layout layout) : engine_(Engine::Current()), layout_(layout) {}

// The flag is shared, so whoever holds life() can still read it after the node's memory is gone.
Node::~Node() { *alive_ = false; }

template <class T>
void Node::Change(T& property, const T& value) {
  if (property == value) return;
  property = value;
  Redraw();
}

// Tests the parent's visibility but not the node's own opacity or scale. A node that has just
// faded to 0 still needs one more picture, or its old image would stay.
void Node::Redraw() const {
  if (enabled_ && (parent_ == nullptr || parent_->IsVisible())) engine_.Redraw();
}

// --- The tree ---

Node& Node::Adopt(std::unique_ptr<Node> child, Place place) {
  Node& node = *children_.emplace_back(std::move(child));
  node.parent_ = this;
  // Must come before the place is moved away below. Outside the layout home() is 0, 0, so the
  // offset alone holds the position.
  if (place.at) node.offset_ = *place.at;
  Merge(node.place_, std::move(place));
  node.Remeasure();
  // A child given to a dead parent is dead from the start, and UpdateEnabled() then leaves it
  // alone.
  if (destroyed()) node.MarkDestroyed();
  node.UpdateEnabled();
  return node;
}

Node& Node::AddRow(float gap, Place place) { return Add(std::move(place), Layout::Row(gap)); }

Node& Node::AddColumn(float gap, Place place) { return Add(std::move(place), Layout::Column(gap)); }

Node& Node::AddSpacer(float weight) {
  const bool row = layout_.kind == Layout::Kind::kRow;
  return Add({.width = row ? Share(weight) : kAuto, .height = row ? kAuto : Share(weight)});
}

void Node::Destroy() {
  if (destroyed() || parent_ == nullptr) return;
  parent_->Remeasure();
  MarkDestroyed();
  existence_ = std::make_shared<bool>();
  engine_.stage().QueueRemoval(*this);
}

void Node::DestroyChildren() {
  for (Node* child : children()) child->Destroy();
}

// Every node below gets its own flag cleared, so destroyed() never has to look at the ancestors.
void Node::MarkDestroyed() {
  *alive_ = false;
  for (const auto& child : children_) child->MarkDestroyed();
}

std::vector<Node*> Node::children() const {
  std::vector<Node*> living;
  living.reserve(children_.size());
  for (const auto& child : children_) {
    if (!child->destroyed()) living.push_back(child.get());
  }
  return living;
}

// Goes depth first: everything inside one child is searched before the next sibling. A destroyed
// child hides its whole subtree.
Node* Node::Find(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->destroyed()) continue;
    if (child->name() == name) return child.get();
    if (Node* found = child->Find(name)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ != nullptr && parent_->IsWithin(ancestor));
}

int Node::sibling_index() const {
  return parent_ != nullptr ? IndexOf(parent_->children(), this) : 0;
}

// The index counts living siblings only. Moving C to 1 among A, a dead X and B gives A, C, X, B.
// An index past the end puts it last, and one below 0 first.
void Node::SetSiblingIndex(int index) {
  if (parent_ == nullptr || destroyed()) return;
  auto& siblings = parent_->children_;
  const auto here = std::find_if(siblings.begin(), siblings.end(),
                                 [this](const auto& sibling) { return sibling.get() == this; });
  // Ownership is taken out first, since erasing a slot that still held the pointer would delete
  // this very node.
  std::unique_ptr<Node> self = std::move(*here);
  siblings.erase(here);
  auto there = siblings.begin();
  for (; there != siblings.end() && index > 0; ++there) {
    if (!(*there)->destroyed()) --index;
  }
  siblings.insert(there, std::move(self));
  parent_->Remeasure();
}

// The count includes dead siblings and the node itself, so the index never runs out and the node
// lands at the very end of children_. Reparent() depends on that.
void Node::BringToFront() {
  if (parent_ != nullptr) SetSiblingIndex(Count(parent_->children_));
}

void Node::MoveInto(Node& parent, int index) { Reparent(parent, index, false); }

void Node::FloatIn(Node& parent) { Reparent(parent, -1, true); }

void Node::Reparent(Node& parent, int index, bool floating) {
  if (destroyed() || parent.destroyed()) return;
  assert(parent_ != nullptr && !parent.IsWithin(*this));
  // These three describe the old place and must be read before the move. WorldPosition() also
  // brings the layout up to date, so box_ can be read directly.
  const Vec2 world = WorldPosition();
  const float old_scale = parent_->WorldTransform().Scale().x * fit_;
  const Vec2 old_size = box_.size();

  // Now the node is the last entry, and back() below is sure to be it.
  BringToFront();
  parent_->Remeasure();
  std::unique_ptr<Node> self = std::move(parent_->children_.back());
  parent_->children_.pop_back();
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
  if (index >= 0) SetSiblingIndex(index);
  // An empty `at` puts the node in the layout; a set one takes it out, whatever its value. The
  // real position is set further down.
  place_.at = floating ? std::optional(Vec2{}) : std::nullopt;
  floating_size_ = floating ? std::optional(old_size) : std::nullopt;
  Remeasure();

  // This also runs the new layout, so box_ holds the new size from here on.
  const float new_scale = parent.WorldTransform().Scale().x;
  const bool comparable = old_scale > kFaintest && new_scale > kFaintest && box_.width > 0;
  // Keeps the width on screen the same: going from 200 wide to a box 100 wide, with both parents
  // at scale 1, gives a fit of 2. Where a scale or width is too small to divide by, the fit is 1.
  fit_ = comparable && old_size.x > 0 ? old_scale * old_size.x / (new_scale * box_.width) : 1;
  SetWorldPosition(world);
  UpdateEnabled();
}

// --- State ---

void Node::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  if (parent_ != nullptr) parent_->Remeasure();
  UpdateEnabled();
}

// A node without a parent is never enabled here. Callbacks run only on a real change, and a
// destroyed node gets none.
void Node::UpdateEnabled() {
  const bool enabled = active_ && !destroyed() && parent_ != nullptr && parent_->enabled_;
  if (enabled == enabled_ || destroyed()) return;
  enabled_ = enabled;
  Redraw();
  if (enabled && !started_) engine_.stage().QueueStart(*this);
  // Children come first, so in OnEnable() a node finds its active children already enabled.
  for (Node* child : children()) child->UpdateEnabled();
  // A child's callback may have switched this node back.
  if (enabled_ != enabled) return;
  if (enabled) {
    OnEnable();
  } else {
    OnDisable();
  }
}

// Looks at the node alone; IsVisible() adds the ancestors. A negative scale mirrors the node and
// still shows.
bool Node::shows() const {
  return enabled_ && !destroyed() && opacity_ > kFaintest && std::abs(scale_.x) > kFaintest &&
         std::abs(scale_.y) > kFaintest;
}

bool Node::IsVisible() const { return shows() && (parent_ == nullptr || parent_->IsVisible()); }

void Node::SetOpacity(float opacity) { Change(opacity_, std::clamp(opacity, 0.0f, 1.0f)); }

float Node::WorldOpacity() const {
  return opacity_ * (parent_ != nullptr ? parent_->WorldOpacity() : 1);
}

void Node::SetInteractable(bool interactable) { interactable_ = interactable; }

bool Node::IsInteractable() const {
  return interactable_ && (parent_ == nullptr || parent_->IsInteractable());
}

void Node::SetClips(bool clips) { Change(clips_, clips); }

void Node::SetColor(Color color) { Change(color_, color); }

// --- Size and place ---

void Node::Remeasure() {
  for (Node* node = this; node != nullptr; node = node->parent_) {
    // No real width is negative, so the next measuring cannot take the kept answer.
    node->measured_for_ = -1;
    node->layout_stale_ = true;
  }
  Redraw();
}

// Const readers call this, hence the cast: boxes are a cache that is refreshed on demand. The
// scope clears the flag even if a callback throws.
void Node::UpdateLayout() const {
  if (laying_out) return;
  Node* top = const_cast<Node*>(this);
  while (top->parent_ != nullptr) top = top->parent_;
  if (!top->layout_stale_) return;

  struct Scope {
    Scope() { laying_out = true; }
    ~Scope() { laying_out = false; }
  } const scope;
  // An OnResize() that calls Remeasure() makes the root stale again and so earns another pass. If
  // it is still stale after the last one, the next read tries again.
  for (int pass = 0; pass < kMostLayoutPasses && top->layout_stale_; ++pass) {
    LayoutPass::Place(*top, Rect::At({}, LayoutPass::Measure(*top, kCanvasWidth)));
  }
}

void Node::SetLayout(const Layout& layout) {
  layout_ = layout;
  Remeasure();
}

void Node::SetSize(Length width, Length height) {
  if (place_.width == width && place_.height == height) return;
  place_.width = width;
  place_.height = height;
  // A size set on purpose replaces the one kept from the old layout.
  floating_size_.reset();
  Remeasure();
}

void Node::SetMinHeight(float height) {
  place_.min_height = height;
  Remeasure();
}

void Node::SetAlign(Align align) {
  place_.align = align;
  Remeasure();
}

void Node::SetOverlay() {
  place_.overlay = true;
  Remeasure();
}

void Node::SetMargin(Insets margin) {
  if (place_.margin == margin) return;
  place_.margin = margin;
  Remeasure();
}

Vec2 Node::MeasureContent(float max_width) const {
  return LayoutPass::MeasureChildren(*this, max_width);
}

// A child counts only if it is active, in the layout and not fixed in both directions. A node
// without children cannot shrink by default.
bool Node::CanShrink() const {
  return std::any_of(children_.begin(), children_.end(), [](const auto& child) {
    const bool fixed = child->place_.width.is_fixed() && child->place_.height.is_fixed();
    return child->active_ && child->in_layout() && !fixed && child->CanShrink();
  });
}

void Node::ArrangeChildren() { LayoutPass::ArrangeChildren(*this); }

Vec2 Node::MeasureChild(const Node& child, float max_width) {
  return LayoutPass::Measure(child, max_width);
}

void Node::PlaceChild(Node& child, Rect box) { LayoutPass::Place(child, box); }

void Node::SetChildFit(Node& child, float fit) { child.fit_ = fit; }

Vec2 Node::size() const {
  UpdateLayout();
  return box_.size();
}

Vec2 Node::position() const {
  if (in_layout()) UpdateLayout();
  return home() + offset_;
}

// Stored as a distance from home(), so a later layout carries the node along: with home at 100 and
// position 120 the offset is 20, and if home moves to 200 the node stands at 220.
void Node::SetPosition(Vec2 position) {
  if (in_layout()) UpdateLayout();
  SetOffset(position - home());
}

void Node::SetOffset(Vec2 offset) { Change(offset_, offset); }

void Node::SetScale(Vec2 scale) { Change(scale_, scale); }

void Node::SetRotation(float degrees) { Change(rotation_, degrees); }

void Node::SetPivot(Vec2 pivot) { Change(pivot_, pivot); }

Affine Node::LocalTransform() const {
  Affine transform = Affine::Scaling(scale_ * fit_);
  if (rotation_ != 0) transform = Affine::Rotation(rotation_) * transform;
  // The transform has no translation yet, so this finds where the pivot lands and shifts it onto
  // its place. A box of 100 at 0, scaled by 2 about its centre, has its pivot at 100 and belongs
  // at 50, so its origin is -50.
  const Vec2 origin = home() + offset_ + shake_ - transform.Apply(box_.size() * pivot_);
  transform.tx = origin.x;
  transform.ty = origin.y;
  return transform;
}

Affine Node::WorldTransform() const {
  UpdateLayout();
  Affine transform = LocalTransform();
  for (const Node* node = parent_; node != nullptr; node = node->parent_) {
    transform = node->LocalTransform() * transform;
  }
  return transform;
}

// The position is in the parent's space, so the parent's transform applies and not the node's own.
Vec2 Node::WorldPosition() const {
  return parent_ != nullptr ? parent_->ToWorld(position()) : position();
}

void Node::SetWorldPosition(Vec2 world) {
  SetPosition(parent_ != nullptr ? parent_->ToLocal(world) : world);
}

// --- Input ---

PointerHandlers& Node::pointer() {
  if (!handlers_) handlers_ = std::make_unique<PointerHandlers>();
  return *handlers_;
}

// Replaces any earlier click handler.
void Node::OnTap(Action action) {
  pointer().on_click = [action = std::move(action)](const PointerEvent&) { Call(action); };
}

void Node::SetModal() {
  // Called only for its effect: once handlers exist, the node catches touches.
  pointer();
  modal_ = true;
  touch_role_ = TouchRole::kArea;
}

}  // namespace nook
