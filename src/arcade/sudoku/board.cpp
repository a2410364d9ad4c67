/*
 * Applies the player's moves to the selected cell and takes them back one at a time. Each change
 * first goes through AddState, which saves the cell as it was, so that call must come before
 * anything is written. Digits run from 1 to 9, as notes are indexed by digit - 1.
 */
#include "arcade/sudoku/board.h"

namespace nook::arcade::sudoku {

void Board::Load(const DataGame& game) {
  game_ = game;
  states_.clear();
}

bool Board::CanEditSelected() const { return selected_ && block(*selected_).canEdit; }

bool Board::CanHintSelected() const {
  return CanEditSelected() && block(*selected_).num != block(*selected_).andNum;
}

bool Board::SetNumber(int digit, bool remove_notes) {
  if (!CanEditSelected() || block(*selected_).num == digit) return false;
  DataBlock& cell = AddState();
  cell.num = digit;
  cell.hintNum = {};
  if (remove_notes) RemovePeerNotes(digit);
  return true;
}

void Board::ToggleNote(int digit) {
  if (!CanEditSelected()) return;
  DataBlock& cell = AddState();
  cell.num = 0;
  cell.hintNum[digit - 1] = !cell.hintNum[digit - 1];
}

void Board::Erase() {
  if (!CanEditSelected()) return;
  DataBlock& cell = AddState();
  cell.num = 0;
  cell.hintNum = {};
}

void Board::RevealAnswer(bool remove_notes) {
  if (CanHintSelected()) SetNumber(block(*selected_).andNum, remove_notes);
}

bool Board::Undo() {
  if (states_.empty()) return false;
  const std::vector<BlockState>& before = states_.back().blockStates;
  for (const BlockState& state : before) {
    game_.blocks[state.index].num = state.value;
    game_.blocks[state.index].hintNum = state.hintValue;
  }
  // AddState puts the cell that was acted on first, so the front entry is the one to select. It is
  // read before the pop, which destroys the list.
  selected_ = before.front().index;
  states_.pop_back();
  return true;
}

DataBlock& Board::AddState() {
  DataBlock& cell = game_.blocks[*selected_];
  states_.emplace_back().AddBlockState(*selected_, cell);
  return cell;
}

void Board::RemovePeerNotes(int digit) {
  for (int index = 0; index < kCellCount; ++index) {
    DataBlock& peer = game_.blocks[index];
    if (!ArePeers(*selected_, index) || !peer.hintNum[digit - 1]) continue;
    // Joins the step that SetNumber has just opened, so one Undo restores the digit and the notes
    // it removed.
    states_.back().AddBlockState(index, peer);
    peer.hintNum[digit - 1] = false;
  }
}

}  // namespace nook::arcade::sudoku
