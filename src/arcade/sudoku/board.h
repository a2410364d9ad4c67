#pragma once

#include <optional>
#include <vector>

#include "arcade/sudoku/level.h"

namespace nook::arcade::sudoku {

/// One cell as it was before an action.
struct BlockState {
  int index = 0;
  int value = 0;
  Notes hintValue{};
};

/// One undo step: the cell that was acted on, then each peer that lost a note.
struct State {
  void AddBlockState(int index, const DataBlock& cell) {
    blockStates.push_back({index, cell.num, cell.hintNum});
  }

  std::vector<BlockState> blockStates;
};

/// A game in play: its cells, the selection and the undo steps. Every action works on the
/// selected cell, and does nothing unless that is one for the player to fill.
class Board {
 public:
  /// Replaces the cells and forgets the undo steps.
  void Load(const DataGame& game);

  const DataGame& game() const { return game_; }
  const DataBlock& block(int cell) const { return game_.blocks[cell]; }
  std::optional<int> CurrentSelected() const { return selected_; }

  void Select(int cell) { selected_ = cell; }
  void DeSelectAll() { selected_.reset(); }

  bool CanEditSelected() const;
  /// Whether a hint would change the selected cell.
  bool CanHintSelected() const;

  /// Returns whether the cell changed. `remove_notes` takes the digit from the peers' notes.
  bool SetNumber(int digit, bool remove_notes);
  void ToggleNote(int digit);
  void Erase();
  void RevealAnswer(bool remove_notes);
  /// Takes the last action back and selects its cell. Returns whether there was one.
  bool Undo();

 private:
  /// Opens an undo step for the selected cell, and hands that cell over to be changed.
  DataBlock& AddState();
  void RemovePeerNotes(int digit);

  DataGame game_;
  std::optional<int> selected_;
  std::vector<State> states_;
};

}  // namespace nook::arcade::sudoku
