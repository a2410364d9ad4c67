/*
 * Holds the rules and state of a Merge Plus run: the board, the queue of life numbers and at most
 * one heart. A move goes through AddNumber, and the overrides then say what a merge makes, what it
 * earns and how holes are filled. The queue keeps its length and its zeros at the end, because a
 * zero at the front means that the game is over.
 */
#include "hub/merge_plus/rules.h"

#include "engine/base/random.h"
#include "engine/services/store.h"
#include "hub/model/hub_state.h"

namespace nook::hub {
namespace {

constexpr int kSmallestGroup = 3;
constexpr int kHighestDealt = 5;
constexpr int kLifeLimit = 99;
constexpr int kPropPrices[] = {0, 50, 75, 100};
constexpr int kFirstContinuePrice = 100;
// 100 << 24 is 1,677,721,600, which still fits in a 32-bit int; one more doubling would not.
constexpr int kMostDoublings = 24;
/// A merge leaves a heart when a roll from 1 to 99 reaches this.
constexpr int kHeartRoll = 97;

/// From the bottom row up. A 1 played on the centre joins the five 2s around it.
constexpr int kGuideBoard[] = {4, 1, 1, 5, 5,  //
                               1, 3, 2, 4, 2,  //
                               3, 2, 1, 2, 1,  //
                               3, 2, 1, 2, 3,  //
                               5, 4, 5, 3, 2};

}  // namespace

Game1DataLoader::Game1DataLoader(HubState& hub)
    : NumberGame(hub, {.id = GameId::kMergePlus,
                       .rows = kRows,
                       .smallest_group = kSmallestGroup,
                       .gravity = NumberBoard::Gravity::kDown,
                       .highest_number_task = kTaskHighestMergePlus,
                       .highest_number_achievement = kHighestMergePlus,
                       .celebrated_from = 6,
                       .experience_per_worth = 1}) {
  // Called from this body and not from the base constructor, where the overrides of this class
  // would not be reached yet.
  RestoreOrStart(/*may_restore=*/true);
}

int Game1DataLoader::PriceOf(Prop prop) { return kPropPrices[static_cast<int>(prop)]; }

int Game1DataLoader::ContinuePrice() const {
  // The price is 100 at a count of 0, 200 at 1 and 800 at 3.
  return kFirstContinuePrice << std::min(hub_.player.ConsumeCount(), kMostDoublings);
}

bool Game1DataLoader::IsInGuide() const { return !hub_.store.GetBool(kMergePlusGuideKey); }

int Game1DataLoader::AddNumber(int index) {
  hub_.store.SetBool(kMergePlusGuideKey, true);
  // Negative life numbers lower a cell, but not below 0: 2 with -5 gives 0, which marks the cell
  // as emptied.
  const int number = std::clamp(board_.GetNumber(index) + life_.front(), 0, kLargestNumber);
  board_.setNumber(index, number);
  // The queue moves up and a 0 fills the end, so {3, 1, 0, 0, 0} becomes {1, 0, 0, 0, 0}.
  life_.erase(life_.begin());
  life_.push_back(0);
  return number;
}

void Game1DataLoader::FillLife(bool is_new_game) {
  for (int& slot : life_) slot = is_new_game ? 1 : DrawLife();
  SaveGame();
}

int Game1DataLoader::UseHeart() {
  // This counts on a full board, since an empty cell's 0 would be taken for the lowest number.
  const int lowest = IndexOf(board_.cells(), std::ranges::min(board_.cells()));
  board_.setNumber(lowest, MergedNumber(board_.GetNumber(lowest), 1));
  // Cleared before the save, so that a restored game can't spend the same heart twice.
  heart_ = kNoCell;
  SaveGame();
  return lowest;
}

void Game1DataLoader::InitNewGame() {
  heart_ = kNoCell;
  if (IsInGuide()) {
    board_ = NumberBoard({std::begin(kGuideBoard), std::end(kGuideBoard)});
  } else {
    DealBoard();
  }
  FillLife(/*is_new_game=*/true);
}

void Game1DataLoader::LoadLocalLife() {
  const auto stored =
      hub_.player.GetSavedLife({.count = kLifeSlots, .lowest = -kLifeLimit, .highest = kLifeLimit});
  if (!stored) return FillLife(/*is_new_game=*/true);
  life_ = *stored;
  // Moves the zeros to the end and keeps the order of the rest: {0, 2, 0, -1, 3} becomes {2, -1,
  // 3, 0, 0}. A zero left in front would read as game over.
  std::ranges::stable_partition(life_, [](int number) { return number != 0; });
}

int Game1DataLoader::MergedNumber(int number, int /*group_size*/) const {
  return std::min(number + 1, kLargestNumber);
}

std::vector<int> Game1DataLoader::CellsHitByHammer(int index) const {
  std::vector<int> cells;
  for (int column = 0; column < NumberBoard::kColumns; ++column) {
    cells.push_back(NumberBoard::GetIndex(NumberBoard::GetRow(index), column));
  }
  for (int row = 0; row < kRows; ++row) {
    const int cell = NumberBoard::GetIndex(row, NumberBoard::GetCol(index));
    // The tapped cell is already in its row, so the column skips it. Cell 12 gives 10 to 14, then
    // 2, 7, 17 and 22.
    if (cell != index) cells.push_back(cell);
  }
  return cells;
}

/// The life number is earned here, before the merge is saved, so that quitting cannot lose it.
void Game1DataLoader::OnMerged(int kept) {
  // No roll is made while a heart is waiting. The upper bound is left out, so 97, 98 and 99 win: 3
  // rolls in 99.
  if (heart_ == kNoCell && hub_.random.Range(1, 100) >= kHeartRoll) heart_ = kept;
  // A merge earns nothing when the queue has no zero left to replace.
  if (const int slot = IndexOf(life_, 0); slot >= 0) life_[slot] = DrawLife();
}

std::vector<int> Game1DataLoader::OnPacked() {
  const std::vector<int> refills = board_.CellsHolding(0);
  for (const int cell : refills) board_.setNumber(cell, DrawCell());
  return refills;
}

void Game1DataLoader::OnPropUsed(Prop prop) {
  hub_.player.ConsumeGEM(PriceOf(prop));
  hub_.achievements.Add(kPropsUsed, 1);
}

void Game1DataLoader::DealBoard() {
  for (int cell = 0; cell < board_.size(); ++cell) {
    // Redraws until the cell is in no group of three, so a new board starts without a merge
    // waiting.
    do {
      board_.setNumber(cell, DrawCell());
    } while (Count(board_.GetDeletList(cell)) >= kSmallestGroup);
  }
}

int Game1DataLoader::DrawCell() { return hub_.random.Range(1, kHighestDealt + 1); }

int Game1DataLoader::DrawLife() {
  // Keeps drawn numbers within the range that LoadLocalLife asks for.
  return std::clamp(RandomBlood(hub_.configs.TLifes, hub_.random), -kLifeLimit, kLifeLimit);
}

}  // namespace nook::hub
