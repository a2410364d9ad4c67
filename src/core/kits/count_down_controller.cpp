/*
 * Slides two words across the screen on timers and then runs a start action. RegisteredEvent() has
 * to come before StartCountDown(), because counting is off by default. Both paths end in Hide(),
 * which puts the node away and shows the skip button before it calls the action.
 */
#include "core/kits/count_down_controller.h"

#include "engine/engine.h"
#include "ui/look.h"

namespace nook {
namespace {

constexpr float kGoAt = 1.5f;
constexpr float kSlideInSeconds = 0.5f;
constexpr float kSlideOutAt = 1;
constexpr float kSlideOutSeconds = 0.6f;
constexpr TextStyle kStyle{.size = 200, .wrap = false};
constexpr Vec2 kOffScreen{kCanvasWidth, 0};

}  // namespace

CountDownController::CountDownController() : text_(Add<Label>("", kStyle)) {
  SetName("CountDown");
  SetSize(kFill, kFill);
  SetOverlay();
  SetClips(true);
  SetActive(false);
}

void CountDownController::RegisteredEvent(Action on_game_started, bool count_down) {
  on_game_started_ = std::move(on_game_started);
  is_count_down_ = count_down;
}

void CountDownController::StartCountDown() {
  KillTweens();
  if (!is_count_down_) return Hide();
  SetActive(true);
  ShowText(Tr("Ready"), ui::kHint);
  After(kGoAt, [this] { ShowText(Tr("Go!"), ui::kRight); });
  After(kSeconds, [this] { Hide(); });
}

void CountDownController::ShowText(const std::string& text, Color color) {
  // "Ready" would finish sliding out at 1 + 0.6 = 1.6 s, but "Go!" comes at 1.5 s. Without this
  // the old slide would still pull at the label.
  text_.KillTweens();
  text_.SetText(text);
  text_.SetColor(color);
  text_.OffsetTo({}, kSlideInSeconds).From(-kOffScreen).Eased(Ease::kOutSine);
  text_.OffsetTo(kOffScreen, kSlideOutSeconds).Delay(kSlideOutAt).Eased(Ease::kInBack);
}

void CountDownController::Hide() {
  text_.SetText("");
  SetActive(false);
  if (skipToNextlevelBtn) skipToNextlevelBtn->SetActive(true);
  Call(on_game_started_);
}

}  // namespace nook
