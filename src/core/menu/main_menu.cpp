/*
 * Runs the scene's panels and the dialogs that lie over them. One handle holds the current panel:
 * ShowPanel() swaps it at once for what a factory builds, while ChangePanel() lets the old one
 * ease out and calls ShowPanel() after a delay. Leaving the scene is such a change too, with a
 * loading page as the next panel and a flag that keeps waiting prompts from opening.
 */
#include "core/menu/main_menu.h"

#include "core/dialogs/loading_overlay.h"
#include "core/economy/store_controller.h"
#include "core/menu/game_level_controller.h"
#include "core/menu/game_menu_controller.h"
#include "core/menu/loading_screen.h"
#include "core/menu/rate_app_controller.h"
#include "core/menu/setting_screen_controller.h"
#include "core/rewards/daily_rewards_manager.h"
#include "core/score/score_json_controller.h"
#include "core/services/analytics_controller.h"
#include "core/settings/navigation.h"
#include "core/settings/static_datas.h"
#include "core/settings/themes.h"
#include "core/settings/volumes.h"

namespace nook {
namespace {

constexpr float kSecondsBeforeSettings = 1.1f;
constexpr float kSettingsDrop = -3000;
constexpr float kSettingsSlideSeconds = 0.25f;
constexpr float kSettingsFadeSeconds = 0.3f;

}  // namespace

MainMenu::MainMenu() {
  ScoreJsonController::CheckScoreData();
  daily_rewards_ = &Add<DailyRewardsManager>(*this);
}

void MainMenu::OnStart() {
  ThemeDataContainer::SetActiveTheme();
  Volumes::ApplyStored();
  Volumes::StartMusic();
  AnalyticsController::Instance().Start();
  // The levels need a chosen game as well as the stored menu; if either is missing, the game list
  // opens.
  const bool at_levels = Navigation::SelectedMenu() == Navigation::Menu::kSubLevelMenu &&
                         GameLevelController::HasChosenGame();
  ShowPanel(at_levels ? PanelOf<GameLevelController>() : PanelOf<GameMenuController>());
  daily_rewards_->Init();
  WhenFree(*this, [this] { RateAppController::ShowIfDue(*this); });
}

void MainMenu::OnQuit() {
  Navigation::SetSelectedMenu(Navigation::Menu::kHome);
  StaticDatas::SetIsDailyRewardOpen(0);
}

void MainMenu::ChangePanel(ScreenFactory next, float wait) {
  // A request made while another change is pending is dropped, so only one timer at a time leads
  // to ShowPanel().
  if (panel_change_.running()) return;
  // The fade comes last, so that the panel's own parting movements are seen.
  panel_->SetInteractable(false);
  // With a wait of 1 s the panel stays for 0.7 s and eases out in the last 0.3 s; the lower bound
  // of 0 covers waits shorter than the easing.
  panel_->AfterReal(std::max(0.0f, wait - kPanelChangeSeconds), [this] { panel_->EaseOut(); });
  panel_change_ = AfterReal(wait, [this, next = std::move(next)] { ShowPanel(next); });
}

ui::TweenContoller& MainMenu::ShowPanel(const ScreenFactory& next) {
  if (panel_) panel_->Destroy();
  panel_ = &Add<ui::TweenContoller>({.name = "Panel"});
  // A child added last would cover the dialogs that are already open.
  panel_->SendToBack();
  panel_->Adopt(next(), {.width = kFill, .height = kFill});
  return *panel_;
}

void MainMenu::ShowHome(float wait) {
  // Else a scene that merely returns to the menu would land on the last game's levels.
  Navigation::SetSelectedMenu(Navigation::Menu::kHome);
  ChangePanel(PanelOf<GameMenuController>(), wait);
}

void MainMenu::ShowLoadingScreen(std::string emoji, std::string title, float wait) {
  leaving_ = true;
  ChangePanel(FactoryOf<LoadingScreen>(std::move(emoji), std::move(title)), wait);
}

void MainMenu::OnSettingButtonClicked() {
  auto& overlay = Add<LoadingOverlay>();
  overlay.Show(kSecondsBeforeSettings, [this, &overlay] {
    overlay.Destroy();
    // The fresh panel holds nothing but the settings page, so its first child is what slides in.
    Node& page = *ShowPanel(PanelOf<SettingScreenController>()).children().front();
    ui::TweenUtility::TweenPanelUpDown(page, kSettingsDrop, 0, kSettingsSlideSeconds, 1,
                                       kSettingsFadeSeconds);
  });
}

void MainMenu::ShowStore(Action on_empty_handed) {
  if (store_) store_->Destroy();
  store_ = &Add<StoreController>();
  // The hints are counted as the store opens and again as it closes: 40 and 40 runs the callback,
  // 40 and 140 does not.
  store_->Listen(store_->closed, [hints = StaticDatas::HintsInfo(), on_empty_handed] {
    if (StaticDatas::HintsInfo() == hints) Call(on_empty_handed);
  });
  store_->Open();
}

Step MainMenu::AwaitTurn(Action open) {
  const Pause free = WaitUntil([this] { return !IsCovered(); });
  co_await free;
  // Read after the wait, because the player may set out for another scene while a dialog is still
  // open.
  if (!leaving_) open();
}

// Dialogs are recognised as active children of type ui::Scrim; the store is asked by its own
// state.
bool MainMenu::IsCovered() const {
  return (store_ && store_->is_open()) || std::ranges::any_of(children(), [](const Node* child) {
           return child->active() && dynamic_cast<const ui::Scrim*>(child) != nullptr;
         });
}

}  // namespace nook
