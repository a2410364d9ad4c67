#pragma once

#include "arcade/oneline/game_manager.h"
#include "arcade/oneline/gameplay_control.h"
#include "arcade/shared/win_pop_up.h"
#include "core/economy/store_controller.h"
#include "ui/motion.h"
#include "ui/page.h"

namespace nook::arcade::oneline {

/// The game window: the board with its controls, the hint store and the win pop-up.
class GW_GAME_PLAY : public ui::TweenContoller {
 public:
  GW_GAME_PLAY(GameManager& game, Action back_to_level_select);

  /// A level that is missing leads back to the level list.
  void StartNewGame(PackType pack, int level);

 protected:
  void OnDisable() override;

 private:
  void BuildPage();
  /// Labels the window for the level in play.
  void InitInfo();
  void NextLevelOnLinePuzzle();
  /// Between a win and its pop-up, which records it, the controls do nothing.
  Action UnlessWon(Action action) const;
  void Hint();
  void OfferHint();
  void ShowWinPopup();

  GameManager& game_;
  Action back_to_level_select_;
  PackType pack_ = PackType::Beginner;
  int level_ = 0;

  ui::TopBar* top_bar_ = nullptr;
  Label* pack_label_ = nullptr;
  Label* rule_ = nullptr;
  OneLineGameplayControl* board_ = nullptr;
  ui::PricedButton* hint_ = nullptr;
  PopUpWin* popup_win_ = nullptr;
  StoreController* store_ = nullptr;
  /// The pop-up after a win, or the way back from a missing level.
  Tween pending_;
};

}  // namespace nook::arcade::oneline
