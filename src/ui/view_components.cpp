/*
 * Provides small nodes that run themselves: frame rate read-outs, a covering background, touch
 * bursts and a timed end. The read-outs share one counting callback and differ in their interval
 * and wording.
 */
#include "ui/view_components.h"

#include "engine/engine.h"
#include "engine/frame_rate.h"
#include "engine/graphics/picture.h"
#include "engine/input/input.h"
#include "engine/widgets/effects.h"

namespace nook::ui {
namespace {

constexpr TextStyle kReadOut{.size = 36, .align = TextAlign::kLeft, .wrap = false};
constexpr int kTargetFrameRate = 60;
constexpr float kSlowInterval = 1.5f;
constexpr float kQuickInterval = 0.5f;
constexpr Insets kReadOutMargin{0, 100, 0, 0};
constexpr float kTouchBurstRadius = 80;

}  // namespace

FrameRateLabel::FrameRateLabel(float interval, Wording wording) : Label({}, kReadOut) {
  EachFrame([this, interval, wording](float) {
    ++frames_;
    // Divides by the time that really passed, not by the nominal interval: 31 frames in 0.52
    // seconds give about 59.6.
    const auto passed = static_cast<float>(engine().real_time() - since_);
    if (passed < interval) return;
    SetText(wording(frames_ / passed));
    Restart();
  });
}

// Also runs on enabling, or the time spent inactive would count as one very slow stretch.
void FrameRateLabel::Restart() {
  since_ = engine().real_time();
  frames_ = 0;
}

FPS::FPS() : FrameRateLabel(kSlowInterval, [](float rate) { return fmt::format("FPS:{}", rate); }) {
  setFPS();
}

void FPS::setFPS() { FrameRate::Instance().target = kTargetFrameRate; }

ShowFPS::ShowFPS()
    : FrameRateLabel(kQuickInterval, [](float rate) { return fmt::format("FPS:{:.2f}", rate); }) {
  SetAlign(Align::kTopLeft);
  SetMargin(kReadOutMargin);
}

FillScreen::FillScreen(std::shared_ptr<const Sprite> sprite)
    : natural_size_(std::max(sprite->picture().width, 1), std::max(sprite->picture().height, 1)),
      image_(Add<Image>()) {
  image_.SetSprite(std::move(sprite));
  SetSize(kFill, kFill);
  SetClips(true);
}

void FillScreen::ArrangeChildren() {
  // The larger ratio covers both sides: a picture of 100 by 200 in a box of 300 by 300 is scaled
  // by 3 to 300 by 600, losing 150 above and below.
  const float cover = std::max(size().x / natural_size_.x, size().y / natural_size_.y);
  PlaceChild(image_, Rect::Around(bounds().centre(), natural_size_ * cover));
}

MouseClicker::MouseClicker() {
  Listen(engine().input().touched, [this](Vec2 position) {
    // The handle is tested first, since there may be no burst to destroy.
    if (burst_) burst_->Destroy();
    if (active_in_tree()) burst_ = &PlaySparks(*this, position, color(), kTouchBurstRadius);
  });
}

void KillAfterTime::OnStart() {
  After(time_, [this] { Destroy(); });
}

}  // namespace nook::ui
