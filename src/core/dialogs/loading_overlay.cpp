/*
 * Covers the screen, gives a full-screen ad its turn and then runs an action, most simply the
 * loading of a scene. The steps are chained callbacks: a wait, the ad, a full bar that lingers,
 * then the hiding and the action. A request made while the chain is running is dropped together
 * with its action.
 */
#include "core/dialogs/loading_overlay.h"

#include "core/ads/ads_manager.h"
#include "core/helpers/numbers.h"
#include "ui/ui.h"

namespace nook {
namespace {

constexpr float kSecondsBeforeAd = 1.1f;
constexpr float kSecondsBeforeScene = 0.8f;
constexpr float kFillSeconds = 0.4f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

LoadingOverlay::LoadingOverlay(int waiting_percent)
    : Scrim(Engine::Current().backdrop().first), waiting_percent_(waiting_percent) {
  SetName("LoadingOverlay");
  Node& column = AddColumn(ui::kWideGap, {.width = 720});
  column.Add<Emoji>("🧩", 200);
  column.Add<Label>(Tr("Loading"), ui::kButtonText);
  bar_ = &column.Add<ui::ProgressBar>(ui::kHint, ui::kGlass, 32);
  percent_ = &column.Add<Label>("", ui::kNote);
  SetActive(false);
}

void LoadingOverlay::Show(float linger_seconds, Action action) {
  if (active()) return;
  SetActive(true);
  BringToFront();
  // The fade is unscaled and the waits below use real time, so a stopped game clock does not hold
  // the overlay up.
  FadeTo(1, kFadeSeconds).From(0.1f).Unscaled();
  // Emptied at once, or the bar would run back from the 100% of its last showing.
  bar_->SetFill(0);
  ShowProgress(waiting_percent_);

  const Action finish = [this, action = std::move(action)] {
    // Hidden before the action runs, so that the action may call Show again without being turned
    // away by the check on active().
    SetActive(false);
    Call(action);
  };
  const Action after_ad = [this, linger_seconds, finish] {
    ShowProgress(100);
    AfterReal(linger_seconds, finish);
  };
  AfterReal(kSecondsBeforeAd,
            [this, after_ad] { AdsManager::Instance().ShowFullScreenAds(*this, after_ad); });
}

void LoadingOverlay::LeaveFor(std::string scene) {
  Show(kSecondsBeforeScene, [this, scene = std::move(scene)] {
    if (scene == kMainMenuScene) Log::Debug("FullscreenAdsHomeCallback == going back ");
    engine().scenes().Load(scene);
  });
}

void LoadingOverlay::ShowProgress(int percent) {
  percent_->SetText(fmt::format("{}%", percent));
  bar_->FillTo(Ratio(percent, 100), kFillSeconds).Unscaled();
}

}  // namespace nook
