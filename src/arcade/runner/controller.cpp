/*
 * Builds a resting screen whose timer drives everything on it. Every tick passes the seconds left
 * to one method, which sets the countdown, the ring's share, the size of the breathing circle and
 * the advice. The time-out loads the main menu.
 */
#include "arcade/runner/controller.h"

#include "arcade/runner/game_timer.h"
#include "engine/graphics/canvas.h"
#include "engine/services/store.h"
#include "ui/ui.h"

namespace nook::arcade::runner {
namespace {

using namespace ui;

constexpr float kDialSize = 800;
constexpr float kRingWidth = 24;
constexpr float kBreathSize = 700;
constexpr float kSmallestBreath = 0.62f;
constexpr float kSecondsPerBreath = 10;
constexpr float kCounterSize = 130;

}  // namespace

TimerUI::TimerUI() {
  auto& page = Add<Page>(kWideGap);
  page.AddSpacer();
  page.Add<Label>("Take a short rest", kTitle);
  page.Add<Label>("Let what you have read settle.\nThe menu comes back when the time is up.",
                  kNote.WithColor(kSoftWhite));
  BuildDial(page.Add({.width = kDialSize, .height = kDialSize, .margin = kMargin}));
  advice_ = &page.Add<Label>("", kButtonText);
  page.AddSpacer();

  auto& timer = Add<GameTimer>(kBreakSeconds);
  Listen(timer.OnTimeChanged, [this](float seconds_left) { SetCounterText(seconds_left); });
  Listen(timer.OnTimeout, [this] { ReactToTimeout(); });
  // Fills the screen before the first tick. The dial and the advice label have to exist by now,
  // since this writes to them.
  SetCounterText(kBreakSeconds);
}

void TimerUI::BuildDial(Node& dial) {
  dial.Add<Drawing>({.width = kFill, .height = kFill}, [this](Canvas& canvas, Rect bounds) {
    // The ring's middle lies half its width inside the edge: (800 - 24) / 2 = 388.
    const float radius = (bounds.width - kRingWidth) / 2;
    canvas.StrokeCircle(bounds.centre(), radius, kRingWidth, kShade);
    canvas.StrokeArc(bounds.centre(), radius, 0, 360 * share_left_, kRingWidth, kHint);
  });
  breath_ = &dial.Add<Box>({.width = kBreathSize, .height = kBreathSize}, kGlass, kRound);
  counter_text_ = &dial.Add<Label>({.name = "Counter"}, "", kTitle.WithSize(kCounterSize));
}

void TimerUI::SetCounterText(float seconds_left) {
  counter_text_->SetText(CounterText(seconds_left));
  // The last tick may fall below 0, which would turn the arc negative.
  share_left_ = std::max(seconds_left / kBreakSeconds, 0.0f);
  // One turn of the phase is a breath of 10 seconds. After 5 seconds the cosine is -1 and the
  // circle has full size; after 10 it is back at 0.62. The sine is positive while the circle
  // grows, which chooses the advice.
  const float phase = 2 * kPi * (kBreakSeconds - seconds_left) / kSecondsPerBreath;
  breath_->SetScale(Lerp(kSmallestBreath, 1, (1 - std::cos(phase)) / 2));
  advice_->SetText(std::sin(phase) >= 0 ? "Breathe in" : "Breathe out");
}

void TimerUI::ReactToTimeout() {
  // Stored before the load, so the next scene can already find it.
  engine().store().SetInt("IsReturnFromMiniGame", 1);
  engine().scenes().Load(kMainMenuScene);
}

}  // namespace nook::arcade::runner
