#pragma once

#include <string>

#include "core/dialogs/dialogue_genral.h"
#include "ui/motion.h"

namespace nook {

class DailyRewardsManager;
class StoreController;

/// The scene "MainMenu". It shows one panel at a time (the game list, a game's levels, the wheel,
/// the settings...), each built as it is shown, and holds the dialogs that lie over them.
class MainMenu : public Node {
 public:
  static constexpr float kPanelChangeSeconds = 0.3f;

  /// What the panels keep while they are not shown.
  struct Memory {
    float list_scroll = 0;
    int paid_spins = 0;
  };

  MainMenu();

  /// The panel takes no more taps and eases out; `wait` real seconds from now the next is shown.
  void ChangePanel(ScreenFactory next, float wait = kPanelChangeSeconds);
  /// Replaces the panel at once, and gives the new one before it has eased in.
  ui::TweenContoller& ShowPanel(const ScreenFactory& next);
  /// A factory for a panel whose constructor takes the menu.
  template <class Panel>
  ScreenFactory PanelOf() {
    return [this] { return std::make_unique<Panel>(*this); };
  }

  void ShowHome(float wait = kPanelChangeSeconds);
  /// Leaves through the LoadingScreen for the scene stored as "LoadSceneName".
  void ShowLoadingScreen(std::string emoji, std::string title, float wait = kPanelChangeSeconds);
  void OnSettingButtonClicked();
  /// `on_empty_handed` runs when it is closed with no hints gained.
  void ShowStore(Action on_empty_handed = {});

  /// A closed dialog over the menu, for one showing.
  template <class Dialog = DialogueGenral, class... Args>
  Dialog& NewDialog(Args&&... args) {
    auto& dialog = Add<Dialog>(std::forward<Args>(args)...);
    dialog.DestroyWhenClosed();
    return dialog;
  }

  /// For what opens by itself: runs `open` once no dialog is in the way, unless `owner` has gone
  /// or the player is leaving the scene by then.
  void WhenFree(Node& owner, Action open) { owner.Run(AwaitTurn(std::move(open))); }

  DailyRewardsManager& daily_rewards() const { return *daily_rewards_; }

  Memory memory;

 protected:
  void OnStart() override;
  void OnQuit() override;

 private:
  Step AwaitTurn(Action open);
  bool IsCovered() const;

  Handle<ui::TweenContoller> panel_;
  Handle<StoreController> store_;
  DailyRewardsManager* daily_rewards_ = nullptr;
  Tween panel_change_;
  bool leaving_ = false;
};

}  // namespace nook
