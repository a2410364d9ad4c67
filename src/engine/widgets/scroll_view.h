#pragma once

#include "engine/scene/node.h"

namespace nook {

/// A clipped window on content() that follows a drag, coasts after it, and takes the wheel.
class ScrollView : public Node {
 public:
  enum class Axis { kVertical, kHorizontal };

  explicit ScrollView(Layout content_layout = Layout::Column(), Axis axis = Axis::kVertical);

  /// Add the children here. It is at least as large as the view, and so can fill it.
  Node& content() const { return content_; }
  Axis axis() const { return axis_; }

  /// Units scrolled, from 0 (top or left) to range().
  float scroll() const { return scroll_; }
  float range() const;
  void SetScroll(float scroll);
  /// The same from 0 to 1.
  float normalized() const;
  void SetNormalized(float fraction) { SetScroll(fraction * range()); }
  /// Brings `node` as near to the middle as it can come, at once or gliding.
  void ScrollTo(const Node& node, float seconds = 0);
  void GlideTo(float scroll, float seconds);
  bool dragging() const { return dragging_; }
  bool moving() const { return dragging_ || motion_.running(); }

  Signal<> scrolled;

 protected:
  Vec2 MeasureContent(float max_width) const override;
  bool CanShrink() const override { return true; }
  void ArrangeChildren() override;

 private:
  float Along(Vec2 vector) const { return axis_ == Axis::kVertical ? vector.y : vector.x; }
  void Show(float scroll);
  void Drag(const PointerEvent& event);
  void Release(const PointerEvent& event);
  void Coast(float seconds);
  void Stop();

  Axis axis_;
  Node& content_;
  float scroll_ = 0;
  float velocity_ = 0;
  double last_drag_time_ = 0;
  float unmeasured_distance_ = 0;
  float wheel_goal_ = 0;
  bool dragging_ = false;
  Task motion_;
};

}  // namespace nook
