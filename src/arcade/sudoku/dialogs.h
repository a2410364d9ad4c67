#pragma once

#include "arcade/sudoku/kit/dialog_controller.h"
#include "arcade/sudoku/settings.h"

namespace nook::arcade::sudoku {

/// The sheet that slides up from the bottom: a new game in any difficulty, or the same one again.
/// A tap beside it or the back key puts it away.
class NewGameMenu : public Node {
 public:
  NewGameMenu(const std::function<void(GameModeType)>& on_start, const Action& on_restart);

  void OpenNewMenu();
  void CloseNewMenu();

 private:
  void AddChoices(const std::function<void(GameModeType)>& on_start, const Action& on_restart);

  ui::Scrim& background_;
  ui::Card& sheet_;
};

/// The end of a game: its difficulty, its time and the best time.
class GameCompletedDialog : public ui::Dialog {
 public:
  GameCompletedDialog(Action on_home, Action on_new_game);

  void Show(GameModeType mode, float seconds, float best_seconds);

 private:
  Label& AddFigure(const std::string& caption, const std::string& name);

  Label& mode_label_;
  Label& time_label_;
  Label& best_time_label_;
};

/// Fills in the settings dialog: the four options and the three themes, each stored when chosen.
void BuildSettings(Dialog& dialog, SudokoGameManager settings, const Action& on_theme_changed);

}  // namespace nook::arcade::sudoku
