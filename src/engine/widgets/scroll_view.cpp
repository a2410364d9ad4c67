/*
 * Moves a content node behind a clipped window by drag, fling, wheel or glide. All of these end in
 * Show(), which keeps the scroll within its range, places the content and emits `scrolled` only
 * when the value changed. A single task, `motion_`, runs either a glide or a coast, and Stop()
 * ends both. While a finger drags, Drag() measures its speed; Release() then lets Coast() use that
 * speed up frame by frame.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/engine.h"
#include "engine/input/input.h"

namespace nook {
namespace {

constexpr float kWheelStep = 220;
constexpr float kWheelSeconds = 0.15f;
// A fling loses about two thirds of its speed in this time.
constexpr float kCoastSeconds = 0.35f;
constexpr float kSlowestCoast = 30;
constexpr float kFastestCoast = 9000;
// A touch on a list that coasts faster than this is meant to stop it, not to choose from it.
constexpr float kFastestToTap = 300;
// A finger that rested this long before it lifted meant to stop the list.
constexpr double kRestSeconds = 0.08;
constexpr double kShortestSample = 0.008;
constexpr float kUnlimited = 1e5f;

}  // namespace

ScrollView::ScrollView(Layout content_layout, Axis axis)
    : axis_(axis), content_(Add({.name = "Content"}, content_layout.Justified(Justify::kStart))) {
  SetClips(true);
  SetTouchRole(TouchRole::kArea);
  PointerHandlers& handlers = pointer();
  handlers.carried = false;
  handlers.on_begin_drag = [this](const PointerEvent& event) {
    Stop();
    dragging_ = true;
    unmeasured_distance_ = 0;
    last_drag_time_ = event.time;
  };
  handlers.on_drag = [this](const PointerEvent& event) { Drag(event); };
  handlers.on_end_drag = [this](const PointerEvent& event) { Release(event); };
  handlers.on_wheel = [this](const PointerEvent& event) {
    // Only a coast has a speed, so a running motion without one is a glide. Wheel turns then add
    // to its goal, not to the place it has reached: at 100 on the way to 220, one more step of 220
    // aims at 440, not 320, and quick turns lose nothing.
    const bool gliding = motion_.running() && velocity_ == 0;
    GlideTo((gliding ? wheel_goal_ : scroll_) - event.wheel * kWheelStep, kWheelSeconds);
  };
}

float ScrollView::range() const { return std::max(0.0f, Along(content_.size() - size())); }

float ScrollView::normalized() const { return range() > 0 ? scroll_ / range() : 0; }

void ScrollView::SetScroll(float scroll) {
  Stop();
  Show(scroll);
}

void ScrollView::Stop() {
  motion_.Kill();
  velocity_ = 0;
  // Coast() may have switched this off while the list ran fast, so every stop puts it back.
  content_.SetBlocksTaps(true);
}

void ScrollView::Show(float scroll) {
  scroll = std::clamp(scroll, 0.0f, range());
  content_.SetOffset(axis_ == Axis::kVertical ? Vec2{0, -scroll} : Vec2{-scroll, 0});
  // The new value is stored before the signal goes out, so a handler that reads scroll() gets the
  // new one.
  if (std::exchange(scroll_, scroll) != scroll) scrolled.Emit();
}

void ScrollView::ScrollTo(const Node& node, float seconds) {
  // With the node's centre at 900 in the content and a view 400 high, the goal is 700. GlideTo()
  // and Show() bring it into range near the ends.
  GlideTo(Along(content_.ToLocal(node.WorldRect().centre()) - size() / 2), seconds);
}

void ScrollView::GlideTo(float scroll, float seconds) {
  if (seconds <= 0) return SetScroll(scroll);
  Stop();
  // The goal is clamped as well, so that wheel turns past the end don't pile up and have to be
  // turned back.
  wheel_goal_ = std::clamp(scroll, 0.0f, range());
  motion_ = Animate(scroll_, wheel_goal_, seconds, [this](float at) { Show(at); }).Unscaled();
}

void ScrollView::Drag(const PointerEvent& event) {
  // Two points are converted and subtracted, so the view's place cancels out while its scale still
  // counts. The sign turns round because a finger moving up by 10 scrolls down by 10.
  const float distance = -Along(ToLocal(event.position) - ToLocal(event.position - event.delta));
  Show(scroll_ + distance);
  unmeasured_distance_ += distance;
  const double passed = event.time - last_drag_time_;
  // Events that come too close together would give wild speeds, so their distance is gathered
  // first. Two events 5 ms apart with 6 units each make one sample of 12 units in 10 ms, or 1200 a
  // second; blended into a speed of 0, it gives 720.
  if (passed < kShortestSample) return;
  const auto speed = static_cast<float>(std::exchange(unmeasured_distance_, 0) / passed);
  velocity_ = std::clamp(Lerp(velocity_, speed, 0.6f), -kFastestCoast, kFastestCoast);
  last_drag_time_ = event.time;
}

void ScrollView::Release(const PointerEvent& event) {
  dragging_ = false;
  // No task starts here, so the speed left over moves nothing, and the next Stop() clears it.
  if (event.time - last_drag_time_ > kRestSeconds) return;
  motion_ = EachFrame([this](float) { Coast(engine().real_step()); });
}

void ScrollView::Coast(float seconds) {
  const float before = scroll_;
  if (!engine().input().held()) Show(scroll_ + velocity_ * seconds);
  // The decay depends on the time passed, not on the number of frames. From the fastest coast,
  // 9000, it takes about two seconds to fall to 30.
  velocity_ *= std::exp(-seconds / kCoastSeconds);
  content_.SetBlocksTaps(std::abs(velocity_) < kFastestToTap);
  // A held pointer or the end of the range leaves the scroll as it was, and that ends the coast
  // too.
  if (scroll_ == before || std::abs(velocity_) < kSlowestCoast) Stop();
}

Vec2 ScrollView::MeasureContent(float max_width) const {
  const Vec2 wanted = MeasureChild(content_, axis_ == Axis::kVertical ? max_width : kUnlimited);
  return {std::min(wanted.x, max_width), wanted.y};
}

void ScrollView::ArrangeChildren() {
  const Vec2 view = size();
  Vec2 content = view;
  if (axis_ == Axis::kVertical) {
    content.y = std::max(view.y, MeasureChild(content_, view.x).y);
  } else {
    content.x = std::max(view.x, MeasureChild(content_, kUnlimited).x);
  }
  PlaceChild(content_, Rect::At({}, content));
  // Has to follow PlaceChild(), which gives the content the size that range() reads. If the range
  // shrank from 500 to 300, a scroll of 400 is pulled back to 300.
  Show(scroll_);
  // With nothing to scroll, a finger that slips a little still taps.
  pointer().drag_threshold = range() > 0 ? PointerHandlers().drag_threshold : kUnlimited;
}

}  // namespace nook
