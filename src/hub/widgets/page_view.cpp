/*
 * Lays out a row of pages from one number, scroll_, from which Show works out each page's position
 * and scale. A drag changes scroll_ directly, and letting go calls ScrollToPage, which sets page_
 * and animates scroll_ to it. page_ is set before the slide, so PageIdx already gives the target
 * on the way.
 */
#include "hub/widgets/page_view.h"

#include "core/helpers/numbers.h"
#include "engine/base/lists.h"

namespace nook::hub {
namespace {

constexpr float kDragThreshold = 30;
constexpr float kSwipeDistance = 120;
constexpr float kOverscrollStep = 2;
constexpr float kSnapSpeed = 800;
constexpr float kShrink = 0.2f;

}  // namespace

PageView::PageView(Vec2 page_size) : page_size_(page_size) {
  SetSize(kFill, page_size.y);
  SetClips(true);
  SetTouchRole(TouchRole::kArea);
  pointer().carried = false;
  pointer().drag_threshold = kDragThreshold;
  // A snap still running would pull scroll_ against the finger.
  pointer().on_begin_drag = [this](const PointerEvent&) { KillTweens(); };
  pointer().on_drag = [this](const PointerEvent& event) { OnDrag(event.delta.x); };
  pointer().on_end_drag = [this](const PointerEvent& event) {
    OnEndDrag(event.position.x - event.press_position.x);
  };
  OnTap([this] { Call(OnClickHandle); });
}

Node& PageView::AddPage() {
  return Add({.width = page_size_.x, .height = page_size_.y, .at = Vec2{}});
}

void PageView::ScrollToPage(int index, Action then, bool is_animated) {
  page_ = std::clamp(index, 0, last_page());
  KillTweens();
  const float target = ScrollOf(page_);
  if (!is_animated) return Show(target);
  const float seconds = std::abs(target - scroll_) / kSnapSpeed;
  Animate(scroll_, target, seconds, [this](float scroll) { Show(scroll); }).OnComplete(then);
}

// Gives 0 when there are no pages, so that the clamp in ScrollToPage keeps a valid range.
int PageView::last_page() const { return std::max(Count(children()) - 1, 0); }

void PageView::OnDrag(float distance) {
  const bool past_first = scroll_ < 0 && distance > 0;
  const bool past_last = scroll_ > ScrollOf(last_page()) && distance < 0;
  // Beyond either end, a drag event further outward moves the row by 2 only; a drag back moves it
  // in full.
  Show(scroll_ - (past_first || past_last ? std::copysign(kOverscrollStep, distance) : distance));
  Call(OnDragHandle);
}

void PageView::OnEndDrag(float distance) {
  // Below 120 the nearest page wins: with pages 400 wide, a scroll of 310 gives page 1. A longer
  // swipe goes to the neighbour of page_, however far it went.
  if (std::abs(distance) < kSwipeDistance) return ScrollToPage(RoundToInt(scroll_ / page_size_.x));
  ScrollToPage(distance > 0 ? page_ - 1 : page_ + 1);
}

void PageView::Show(float scroll) {
  scroll_ = scroll;
  const Vec2 middle = bounds().centre();
  float from_middle = -scroll;
  for (Node* page : children()) {
    page->SetPosition(middle + Vec2{from_middle, 0});
    // The scale falls from 1 in the middle to 0.8 at a distance of middle.x and stays there;
    // half-way it is 0.9. The inner max prevents a division by zero while the view has no width.
    page->SetScale(1 - kShrink * std::min(1.0f, std::abs(from_middle) / std::max(middle.x, 1.0f)));
    from_middle += page_size_.x;
  }
}

}  // namespace nook::hub
