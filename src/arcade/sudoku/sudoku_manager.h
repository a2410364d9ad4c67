#pragma once

#include "arcade/sudoku/block.h"
#include "arcade/sudoku/board.h"
#include "arcade/sudoku/settings.h"
#include "engine/widgets/fit_box.h"
#include "ui/buttons.h"

namespace nook::arcade::sudoku {

inline constexpr int kHintCost = 5;

/// The board in play. It loads levels, carries out the player's actions, saves and repaints after
/// each of them, and plays the reveal of a new board and the ripple of a completed one.
class SudokuManager : public FitBox {
 public:
  SudokuManager();

  /// Carries on with the saved game, and returns whether that was left paused. Without a usable
  /// one it starts the last level afresh, or the first.
  bool LoadLastSave();
  /// The next level of the current difficulty, or its first again after the last.
  /// Returns false when that level cannot be read.
  bool LoadNewGame();
  void RestartGame();

  void OnBlockClick(int cell);
  void SetNumber(int digit);
  void PencilClick();
  void EraserClick();
  void GetHint();
  /// A hint is paid only where it fills a cell; a player who is short is sent to the store.
  ui::NextPress NextHint() const;
  void OnUndoAction();

  void SetPaused(bool paused);
  /// Repaints every cell, and starts the win sequence if the board is complete.
  void UpdateAllBlockUI();
  void UpdateTheme();

  const Board& board() const { return board_; }
  const Block& block(int cell) const { return grid_.block(cell); }
  /// The index of the level last loaded in the current difficulty, or kNoLevel.
  int LastLoaded() const;
  bool PencilOn() const { return pencil_on_; }
  bool IsGameCompleted() const { return sudoku::IsGameCompleted(board_.game().Digits()); }

  /// The board was replaced.
  Signal<> loaded;
  Signal<> short_of_hints;
  /// After every change of the board, its selection or its cover.
  Signal<> repainted;
  /// The end of the win sequence, with the difficulty and the play time.
  Signal<GameModeType, float> won;

 private:
  struct Win {
    GameModeType mode;
    float seconds;
  };

  bool LoadGame(int level);
  void LoadGame(const DataGame& game, int level);
  /// Follows every change of the board: stores it, and repaints it.
  void SaveSudoku();
  void PlaySound(std::string_view name) const;

  const Theme& CurrentTheme() const { return kThemes[settings_.SelectedTheme()]; }
  Color BackgroundOf(int cell, bool clashes) const;

  void EndSequence();
  void BlockAnimUpperBg(int cell);
  Step PlayNewGameAnimation();
  Step ShowGameOverPopup();

  SudokoGameManager settings_;
  BlockGrid& grid_;
  Board board_;
  std::array<int, kModes.size()> level_totals_{};
  /// False while the cells are blank because no level could be loaded yet.
  bool has_level_ = false;
  bool pencil_on_ = false;

  /// The reveal or the win sequence; starting one ends the other.
  Task sequence_;
  bool revealing_ = false;
};

}  // namespace nook::arcade::sudoku
