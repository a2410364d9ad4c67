/*
 * Adds each message as a child that holds for 0.5 s, fades for 2 s and then destroys itself, and
 * moves the whole stack up for each new one.
 */
#include "hub/widgets/toast_manager.h"

#include <ranges>

#include "ui/toast.h"

namespace nook::hub {
namespace {

constexpr float kHoldSeconds = 0.5f;
constexpr float kFadeSeconds = 2;
constexpr float kMoveSeconds = 0.2f;
constexpr float kSpacing = 10;

}  // namespace

void ToastManager::CreatToast(std::string text) {
  auto& toast = Add<ui::Toast>();
  // The motion that Show returns is stopped, and the opacity set to full, so that only the fade
  // below acts on the toast.
  toast.Show(std::move(text)).Kill();
  toast.SetOpacity(1);
  toast.FadeTo(0, kFadeSeconds).Delay(kHoldSeconds).Eased(Ease::kInCirc).OnComplete([&toast] {
    toast.Destroy();
  });
  ToastMove();
}

void ToastManager::ToastMove() {
  const std::vector<Node*> toasts = children();
  float rise = 0;
  // The newest toast is the last child and gets the lowest place: with heights of 50, it rises by
  // 60 and the one before it by 120.
  for (Node* toast : toasts | std::views::reverse) {
    rise += toast->size().y + kSpacing;
    toast->OffsetTo({0, -rise}, kMoveSeconds);
  }
}

}  // namespace nook::hub
