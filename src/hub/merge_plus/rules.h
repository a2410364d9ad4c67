#pragma once

#include "hub/board/number_game.h"

namespace nook::hub {

/// The rules of MERGE PLUS. The first number of the life bar is added to a cell; three or more
/// equal neighbours merge into one that is higher by one, and earn a new life number.
class Game1DataLoader final : public NumberGame {
 public:
  static constexpr int kRows = 5;
  /// Where the guide has the first number played.
  static constexpr int kGuideCell = 12;

  /// Takes up the saved game, or starts a new one.
  explicit Game1DataLoader(HubState& hub);

  static int PriceOf(Prop prop);
  /// Doubles with every continue of a run.
  int ContinuePrice() const;

  bool IsInGuide() const;
  bool IsGameOver() const { return life_.front() == 0; }

  /// Plays the first life number on a cell and returns what that holds now; 0 if it was emptied.
  int AddNumber(int index);
  /// Fills the life bar with ones for a new game, else with drawn numbers.
  void FillLife(bool is_new_game);

  /// The cell on which a merge left a heart, or kNoCell.
  int HeartIndex() const { return heart_; }
  /// Spends the heart on the lowest number of the board, and returns its cell.
  int UseHeart();

 private:
  void InitNewGame() override;
  void LoadLocalLife() override;
  int MergedNumber(int number, int group_size) const override;
  int WorthOf(int number) const override { return number; }
  std::vector<int> CellsHitByHammer(int index) const override;
  void OnMerged(int kept) override;
  std::vector<int> OnPacked() override;
  void OnPropUsed(Prop prop) override;

  void DealBoard();
  int DrawCell();
  int DrawLife();

  int heart_ = kNoCell;
};

}  // namespace nook::hub
