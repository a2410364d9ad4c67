#pragma once

#include "hub/board/number_game.h"

namespace nook::hub {

/// The rules of FRANTIC TALLY. Numbers are launched up the columns of a board that slides down
/// towards an end line; equal neighbours merge and double, and push the board back up.
class G2BoardGenerator final : public NumberGame {
 public:
  static constexpr int kRows = 7;
  /// The slide is measured in board units, of which a cell has this many.
  static constexpr float kCellSize = 110;
  static constexpr float kBoardHeight = kRows * kCellSize;
  /// How far the end line lies below the bottom edge of a board that has not slid.
  static constexpr float kEndLineGap = 10;

  /// Takes up the saved game, or starts a new one.
  explicit G2BoardGenerator(HubState& hub);

  bool IsFinishGuide() const;
  void FinishGuide();

  /// The number that is launched next.
  int GetBlood() const { return life_[kNextSlot]; }
  /// Where a launch up a column would land; kNoCell when the column is full.
  int LandingCell(int column) const;
  /// Launches the next number, draws a new one and returns the landing cell, or kNoCell.
  int AddBock(int column);

  /// The landing cell on which a coin lies, or kNoCell.
  int CoinIndex() const { return coin_; }
  /// May lay a coin at the end of a chain.
  void RandomCoinPosition();
  /// Pays for the coin if it lies on this cell.
  bool TakeCoin(int index);

  /// How far the board has slid down, from 0 to its height.
  float slide() const { return slide_; }
  void SetSlide(float distance);
  /// The first square that touches the end line, or kNoCell.
  int SquareAtEndLine() const;
  bool HasReachedEnd() const { return slide_ >= kBoardHeight || SquareAtEndLine() != kNoCell; }

 private:
  static constexpr int kNextSlot = 2;

  void InitNewGame() override;
  void LoadLocalLife() override;
  int MergedNumber(int number, int group_size) const override;
  int WorthOf(int number) const override;
  std::vector<int> CellsHitByHammer(int index) const override;
  std::vector<int> OnPacked() override;

  void AddLife();

  int coin_ = kNoCell;
  float slide_ = 0;
};

}  // namespace nook::hub
