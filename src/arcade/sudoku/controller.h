/*
 * Holds what the sudoku screen must reach after it is built: its widgets, the stored settings and
 * the time of the last back press. The constructor fills the pointers and OnStart runs later on
 * the finished tree, so the update methods use them without null checks. Presses and board signals
 * arrive through callbacks that capture this.
 */
#pragma once

#include "arcade/sudoku/dialogs.h"
#include "arcade/sudoku/kit/toast.h"
#include "arcade/sudoku/number_drag_handler.h"
#include "arcade/sudoku/sudoku_manager.h"
#include "core/economy/store_controller.h"
#include "ui/page.h"

namespace nook::arcade::sudoku {

/// The scene "SudukoGame": the board with its bars, tools and keys, the clock, and the dialogs.
class SudokuMainMenu : public Node {
 public:
  SudokuMainMenu();

 protected:
  void OnStart() override;

 private:
  void BuildPage();
  void BuildStatusRow(Node& row);
  void BuildTools(Node& row);
  void BuildDialogs();
  void ListenToBoard();

  void StartGame(GameModeType mode);
  void PauseGame();
  void ResumeGame();
  void LeavePause();
  void OnPencilClicked();
  void OfferHint();
  void OnHomeButtonClicked();
  void OnBackKey();

  Step Tick();
  void UpdateModeUI();
  void UpdateTimeUI();
  void UpdateTheme();

  // Source of the mode, time, pause flag and theme, none of which has a second copy in this class.
  SudokoGameManager settings_;
  SudokuManager* board_ = nullptr;
  ui::TopBar* top_bar_ = nullptr;
  Label* level_label_ = nullptr;
  Label* time_label_ = nullptr;
  Label* rule_ = nullptr;
  ui::Button* pencil_ = nullptr;
  ui::Button* hint_ = nullptr;
  Label* hint_caption_ = nullptr;
  NumberDragHandler* keys_ = nullptr;

  ui::Dialog* pause_dialog_ = nullptr;
  GameCompletedDialog* completed_dialog_ = nullptr;
  NewGameMenu* new_game_menu_ = nullptr;
  DialogController* dialogs_ = nullptr;
  StoreController* store_ = nullptr;
  ToastSuduKo* toast_ = nullptr;
  /// When the back key last brought up its toast.
  std::optional<double> last_pressed_time_;
};

}  // namespace nook::arcade::sudoku
