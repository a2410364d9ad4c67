#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace nook {

/// The root of the scene tree. It takes its nodes through their life cycle and draws them.
class Stage {
 public:
  Stage();

  Node& root() { return root_; }
  void Resize(Vec2 size) { root_.SetSize(size.x, size.y); }

  void QueueStart(Node& node) { to_start_.emplace_back(&node); }
  void QueueRemoval(Node& node) { to_remove_.emplace_back(&node, node.existence_); }
  bool has_work() const { return !to_start_.empty() || !to_remove_.empty(); }
  /// Runs OnStart() of the nodes that were enabled for the first time.
  void StartNewNodes();
  /// Tells the destroyed nodes so, and hands them over to be freed.
  std::vector<std::unique_ptr<Node>> RemoveDestroyed();
  void NotifyQuit();

  void UpdateLayout() const { root_.UpdateLayout(); }
  void Draw(Canvas& canvas, const Affine& to_pixels) const;

 private:
  static void NotifyDestroyed(Node& node);
  static void NotifyQuit(Node& node);
  static void DrawNode(const Node& node, Canvas& canvas, const Affine& outer, float opacity,
                       const Rect* clip);

  Node root_;
  std::vector<Handle<Node>> to_start_;
  std::vector<std::pair<Node*, std::weak_ptr<void>>> to_remove_;
};

}  // namespace nook
