/*
 * Builds the page around the board and hands it levels. Each button's action is wrapped by
 * UnlessOver, so a press after the win is decided cannot restart or leave while the last liquid
 * still flows. Restarting goes through Load like any other level, which keeps title, hint and
 * board in step.
 */
#include "arcade/watersort/game_play_panel.h"

#include "arcade/shared/shared_ui_manager.h"
#include "core/economy/wallet_bar.h"
#include "ui/ui.h"

namespace nook::arcade::watersort {

using namespace ui;

GamePlayPanel::GamePlayPanel(const Action& on_back) {
  auto& page = Add<Page>();
  top_bar_ = &page.Add<WalletBar>(UnlessOver(on_back));
  tutorial_ = &page.Add<Label>(
      "Tap a tube, then tap another to pour. Liquid goes only into an empty tube, or onto its own "
      "color where there is room.",
      kNote);
  // The board keeps its own distance from the edges of the screen.
  board_ = &page.Add<LevelManager>({.height = kFill, .margin = {-kMargin, 0}});

  const Action restart = [this] { OnClickRestart(); };
  const Action menu = [this] { OnClickMenu(); };
  Node& buttons = page.AddRow(kGap);
  buttons.Add<Button>({.width = kFill}, "Restart", UnlessOver(restart), kPaper, "replay");
  buttons.Add<Button>({.width = kFill}, "Home", UnlessOver(menu), kPaper, "home");
}

// The title and the hint read the level first, because the last line moves it into the board.
void GamePlayPanel::Load(LoadGameData data) {
  top_bar_->SetTitle(fmt::format("Level {}", data.level.no));
  tutorial_->SetActive(data.level.no == 1);
  board_->LoadDataAndLoadLevel(std::move(data));
}

void GamePlayPanel::OnClickRestart() { Load({board_->mode(), board_->level()}); }

void GamePlayPanel::OnClickMenu() { engine().scenes().Load(kMainMenuScene); }

void GamePlayPanel::OnClickSkip() {
  SharedUIManager::Instance().pop_up_panel().ShowAsConfirmation(
      "Skip Level", "Do you want watch Video ads to skip this level", {});
}

// The state is read at the press, not when the action is wrapped: the top bar gets its action
// before `board_` is set.
Action GamePlayPanel::UnlessOver(Action action) const {
  return [this, action = std::move(action)] {
    if (board_->CurrentState() != State::Over) action();
  };
}

}  // namespace nook::arcade::watersort
