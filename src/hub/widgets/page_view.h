#pragma once

#include "engine/scene/node.h"

namespace nook::hub {

/// A row of pages that is swiped sideways and snaps to one of them. Pages shrink as they leave the
/// middle. It opens on the second page.
class PageView : public Node {
 public:
  explicit PageView(Vec2 page_size);

  /// An empty page, after the others.
  Node& AddPage();
  int PageIdx() const { return page_; }
  void ScrollToPage(int index, Action then = {}, bool is_animated = true);

  Action OnDragHandle;
  /// A tap that was no drag.
  Action OnClickHandle;

 protected:
  void OnStart() override { ScrollToPage(page_, {}, /*is_animated=*/false); }
  void OnResize() override { Show(scroll_); }

 private:
  int last_page() const;
  float ScrollOf(int index) const { return page_size_.x * static_cast<float>(index); }
  void OnDrag(float distance);
  void OnEndDrag(float distance);
  void Show(float scroll);

  Vec2 page_size_;
  /// How far the first page's centre lies to the left of the view's.
  float scroll_ = 0;
  int page_ = 1;
};

}  // namespace nook::hub
