/*
 * Runs the pause dialog and the stopping of game time around it. Opening shows the big banner and
 * stops time after a short delay; resuming undoes both, while Home and Restart close the dialog,
 * stop time and hand over to the loading overlay.
 */
#include "core/hud/pause_menu.h"

#include "core/ads/ads_manager.h"
#include "core/helpers/game_time.h"
#include "core/settings/volume_sliders.h"
#include "ui/ui.h"

namespace nook {
namespace {

constexpr float kOpeningSeconds = 0.5f;

}  // namespace

PauseMenu::PauseMenu()
    : menu_(Add<ui::Dialog>({.name = "PauseMenu"}, "☕", Tr("Paused"))),
      loading_(Add<LoadingOverlay>()) {
  SetSize(kFill, kFill);
  menu_.body().Add<VolumeSliders>();
  Node& buttons = menu_.buttons();
  buttons.Add<ui::IconButton>(
      {.name = "Home"}, "home", [this] { LeaveFor(kMainMenuScene); }, ui::kMist);
  buttons.Add<ui::IconButton>(
      {.name = "Restart"}, "replay", [this] { LeaveFor(engine().scenes().name()); }, ui::kMist);
  const Action resume = [this] { OnResumeButtonClicked(); };
  buttons.Add<ui::Button>({.name = "Resume", .width = kFill}, Tr("Resume"), resume).OnBack(resume);
}

void PauseMenu::DisplayMenu() {
  if (menu_.is_open()) return;
  AdsManager::Instance().DisplayBigBannerAds();
  BringToFront();
  menu_.Open();
  // Counted in real time, and kept as a task so that Dismiss() can cancel it. Otherwise a menu
  // closed within the half second would stop the game after it had resumed.
  stopping_ = AfterReal(kOpeningSeconds, [this] { GameTime::Stop(*this); });
}

void PauseMenu::OnResumeButtonClicked() {
  if (!menu_.is_open()) return;
  Dismiss();
  GameTime::Restore(*this);
}

void PauseMenu::Dismiss() {
  stopping_.Kill();
  AdsManager::Instance().HideBigBanner();
  menu_.Close();
}

void PauseMenu::LeaveFor(const std::string& scene) {
  Dismiss();
  // Time stays stopped until the scene changes, so no pending step of the game runs any more.
  GameTime::Stop(*this);
  loading_.LeaveFor(scene);
}

}  // namespace nook
