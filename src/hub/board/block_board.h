#pragma once

#include <functional>
#include <vector>

#include "hub/board/number_block.h"
#include "hub/board/number_game.h"

namespace nook::hub {

/// Blocks on a grid whose row 0 is at the bottom, and the movements that a number game asks of
/// them. The block on cell 7 is named "Cell7".
class BlockBoard : public Node {
 public:
  BlockBoard(NumberBlock::Kind kind, int rows, int columns, Vec2 pitch);

  /// Makes blocks that are created from now on take taps.
  std::function<void(int cell)> on_tap;

  Vec2 block_size() const;
  /// In the board's own space; a cell past the last lies above the board.
  Vec2 CentreOf(int cell) const;
  /// kNoCell outside the board.
  int CellAt(Vec2 world) const;
  /// Null on an empty cell.
  NumberBlock* BlockAt(int cell) const { return blocks_[cell]; }

  /// Shows these numbers and nothing else; whatever was moving is gone.
  void LoadBlock(const std::vector<int>& numbers);
  NumberBlock& CreateBlock(int number, int cell);
  /// Takes a block off its cell and hands it over; it stays on screen until it is destroyed.
  NumberBlock& Lift(int cell);

  /// The merged blocks close in on the kept one, the farthest first and `step` seconds apart.
  Tween PlayWave(const Merge& merge, float step);
  /// Shows the number that a cell has grown to, with a bump.
  void ShowGrown(int cell, int number);
  Tween PlayFall(const Fall& fall, const NumberBoard& numbers);
  void PlayExplodeEffic(const std::vector<int>& cells);
  /// Every block throbs, to say that one is to be chosen.
  void PlayChooseAllEffic();
  void StopChooseAllEffic();

 private:
  void Seat(NumberBlock& block, int cell);
  void ShowScore(int cell, int points);

  NumberBlock::Kind kind_;
  int rows_;
  int columns_;
  Vec2 pitch_;
  Node& block_layer_;
  Node& effect_layer_;
  std::vector<NumberBlock*> blocks_;
  Tween choosing_;
};

}  // namespace nook::hub
