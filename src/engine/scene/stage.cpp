/*
 * Takes nodes from their first start to their removal, and draws the tree. Starts and removals are
 * queued and worked off in batches, so the callbacks may queue more. Removal tells a whole subtree
 * of its end before its top node leaves the parent. Drawing walks from the root down, passing on
 * transform, opacity and the clip used to skip nodes out of view.
 */
#include "engine/scene/stage.h"

#include "engine/graphics/canvas.h"

namespace nook {
namespace {

// How far a node's drawing may reach beyond its box and still show at the edge of a list.
constexpr float kOverhang = 64;

}  // namespace

Stage::Stage() {
  root_.SetName("Canvas");
  root_.SetClips(true);
  root_.enabled_ = true;
}

void Stage::StartNewNodes() {
  // NOLINTNEXTLINE(modernize-loop-convert): a node that starts may add others.
  for (size_t i = 0; i < to_start_.size(); ++i) {
    Node* node = to_start_[i].get();
    // A node that is disabled by now is dropped from the queue with started_ still false.
    // Otherwise the flag is set before OnStart runs, so no node starts twice.
    if (node != nullptr && node->enabled_ && !std::exchange(node->started_, true)) node->OnStart();
  }
  to_start_.clear();
}

std::vector<std::unique_ptr<Node>> Stage::RemoveDestroyed() {
  std::vector<std::unique_ptr<Node>> removed;
  while (!to_remove_.empty()) {
    // Taking the whole batch leaves to_remove_ free for nodes that the callbacks destroy; the
    // outer loop picks those up.
    for (const auto& [node, existence] : std::exchange(to_remove_, {})) {
      // Freed already, with a parent whose constructor threw.
      if (existence.expired()) continue;
      // Comes before the search, as the callbacks may change the list of siblings.
      NotifyDestroyed(*node);
      auto& siblings = node->parent_->children_;
      const auto entry =
          std::find_if(siblings.begin(), siblings.end(),
                       [node = node](const auto& other) { return other.get() == node; });
      // Ownership goes to the caller, so the node outlives this loop and its parent's list.
      removed.push_back(std::move(*entry));
      siblings.erase(entry);
    }
  }
  return removed;
}

void Stage::NotifyDestroyed(Node& node) {
  // A node can be reached through its own removal and through its parent's, but is told once.
  if (std::exchange(node.told_of_end_, true)) return;
  if (std::exchange(node.enabled_, false)) node.OnDisable();
  node.OnDestroy();
  // NOLINTNEXTLINE(modernize-loop-convert): the list may grow meanwhile.
  for (size_t i = 0; i < node.children_.size(); ++i) NotifyDestroyed(*node.children_[i]);
}

void Stage::NotifyQuit() { NotifyQuit(root_); }

void Stage::NotifyQuit(Node& node) {
  node.OnQuit();
  for (Node* child : node.children()) NotifyQuit(*child);
}

void Stage::Draw(Canvas& canvas, const Affine& to_pixels) const {
  UpdateLayout();
  DrawNode(root_, canvas, to_pixels, 1, nullptr);
}

void Stage::DrawNode(const Node& node, Canvas& canvas, const Affine& outer, float opacity,
                     const Rect* clip) {
  if (!node.shows()) return;
  const Affine transform = outer * node.LocalTransform();
  const Rect box = Rect::At({}, node.box_.size());
  const bool in_list = clip != nullptr && node.parent_->layout_.kind != Layout::Kind::kStack;
  // Skips the node with all its children. The root sets no clip for this test, so it applies only
  // below another clipping node.
  if (in_list && !transform.Apply(box.Inset(-kOverhang)).Overlaps(*clip)) return;

  opacity *= node.opacity_;
  const auto select = [&] {
    canvas.SetTransform(transform);
    canvas.SetOpacity(opacity);
  };
  select();
  if (node.clips_) canvas.PushClip(box);
  node.Draw(canvas);
  const Rect own_clip = transform.Apply(box);
  if (node.clips_ && node.parent_ != nullptr) clip = &own_clip;
  for (const auto& child : node.children_) DrawNode(*child, canvas, transform, opacity, clip);
  // The children have left their own transform and opacity on the canvas.
  select();
  node.DrawOver(canvas);
  if (node.clips_) canvas.PopClip();
}

}  // namespace nook
