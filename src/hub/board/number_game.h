#pragma once

#include <optional>
#include <vector>

#include "hub/board/number_board.h"
#include "hub/model/constant.h"

namespace nook::hub {

struct HubState;

/// A group has merged into one of its cells.
struct Merge {
  int kept = kNoCell;
  /// What the kept cell holds now.
  int number = 0;
  /// One for every cell that was emptied.
  std::vector<PathRDM> routes;
  int points_each = 0;
  /// The number is the player's highest ever, and high enough to celebrate.
  bool is_new_record = false;
};

/// The board has been packed.
struct Fall {
  std::vector<sDropData> drops;
  /// The cells that got a new number, column by column from the bottom.
  std::vector<int> refills;
};

/// What MERGE PLUS and FRANTIC TALLY have in common: equal neighbours merge, the board is packed,
/// and so on in a chain. Each step saves the game and returns what happened, for a screen to play
/// before it asks for the next.
class NumberGame {
 public:
  static constexpr int kLifeSlots = 5;

  virtual ~NumberGame() = default;

  GameId id() const { return traits_.id; }
  const NumberBoard& Map() const { return board_; }
  /// The numbers waiting to be played; 0 is an empty slot.
  const std::vector<int>& BloodList() const { return life_; }
  int Score() const { return score_; }
  int MaxScore() const;

  void StartNewGame();
  /// Forgets the saved game, as when it is over.
  void ClearSavedGame();
  /// Makes this the saved game again.
  void KeepSavedGame();

  /// Merges the group of a cell into that cell, if the group is large enough.
  std::optional<Merge> Delete(int index);
  Fall Down();
  /// The next merge of a chain.
  std::optional<Merge> AutoDelete();
  /// Returns the cells that the prop emptied.
  std::vector<int> Use(int index, Prop prop);
  /// Whether the game was saved in the middle of a move, which Down and AutoDelete must finish.
  bool IsUnsettled() const;

 protected:
  struct Traits {
    GameId id;
    int rows;
    int smallest_group;
    NumberBoard::Gravity gravity;
    TaskId highest_number_task;
    AchievementKind highest_number_achievement;
    int celebrated_from;
    int experience_per_worth;
  };

  /// No number grows beyond this, and none beyond it is restored.
  static constexpr int kLargestNumber = 1 << 30;

  NumberGame(HubState& hub, const Traits& traits);

  /// Takes up the saved game if it is this one and whole; else starts a new one.
  void RestoreOrStart(bool may_restore);
  void SaveGame();

  /// Lays out a new game on an empty board.
  virtual void InitNewGame() = 0;
  /// Brings back what goes with a restored board.
  virtual void LoadLocalLife() = 0;
  virtual int MergedNumber(int number, int group_size) const = 0;
  /// What a merged block counts for in score and experience.
  virtual int WorthOf(int number) const = 0;
  virtual std::vector<int> CellsHitByHammer(int index) const = 0;
  virtual void OnMerged(int /*kept*/) {}
  /// Returns the cells that it refilled.
  virtual std::vector<int> OnPacked() = 0;
  virtual void OnPropUsed(Prop /*prop*/) {}

  HubState& hub_;
  NumberBoard board_;
  std::vector<int> life_;

 private:
  Merge MergeGroup(const std::vector<int>& group);
  void RemoveBlock(int index);
  bool RecordHighest(int number);

  Traits traits_;
  int score_ = 0;
};

}  // namespace nook::hub
