/*
 * Adds a sliding board, a waiting number and a coin to the shared number game. AddBock places the
 * waiting number and draws another, OnPacked moves the coin along when squares shift, and
 * SquareAtEndLine compares the slide with the room below each square. Rows count up from the end
 * line, so row 0 is the lowest and squares pack towards row 6.
 */
#include "hub/frantic_tally/rules.h"

#include <bit>

#include "engine/base/random.h"
#include "engine/services/store.h"
#include "hub/model/hub_state.h"

namespace nook::hub {
namespace {

constexpr int kGuideNumber = 2;
constexpr int kHammerRows = 3;
/// A coin is laid when a roll from 1 to 99 reaches this.
constexpr int kCoinRoll = 70;

}  // namespace

G2BoardGenerator::G2BoardGenerator(HubState& hub)
    : NumberGame(hub, {.id = GameId::kFranticTally,
                       .rows = kRows,
                       .smallest_group = 2,
                       .gravity = NumberBoard::Gravity::kUp,
                       .highest_number_task = kTaskHighestFranticTally,
                       .highest_number_achievement = kHighestFranticTally,
                       .celebrated_from = 65,
                       .experience_per_worth = 2}) {
  // The overrides of InitNewGame and LoadLocalLife cannot be reached from the base constructor,
  // hence the call here. Until the guide is done, a saved run is not taken up.
  RestoreOrStart(/*may_restore=*/IsFinishGuide());
}

bool G2BoardGenerator::IsFinishGuide() const { return hub_.store.GetBool(kFranticTallyGuideKey); }

void G2BoardGenerator::FinishGuide() { hub_.store.SetBool(kFranticTallyGuideKey, true); }

int G2BoardGenerator::LandingCell(int column) const {
  for (int row = kRows - 1; row >= 0; --row) {
    const int cell = NumberBoard::GetIndex(row, column);
    if (board_.GetNumber(cell) == 0) return cell;
  }
  return kNoCell;
}

int G2BoardGenerator::AddBock(int column) {
  const int cell = LandingCell(column);
  if (cell == kNoCell) return kNoCell;
  // The number must be placed before AddLife replaces it; a full column has returned above and
  // keeps it waiting.
  board_.setNumber(cell, GetBlood());
  AddLife();
  return cell;
}

void G2BoardGenerator::RandomCoinPosition() {
  if (coin_ != kNoCell || hub_.random.Range(1, 100) < kCoinRoll) return;
  std::vector<int> cells;
  for (int column = 0; column < NumberBoard::kColumns; ++column) {
    if (LandingCell(column) != kNoCell) cells.push_back(LandingCell(column));
  }
  if (!cells.empty()) coin_ = hub_.random.Pick(cells);
}

bool G2BoardGenerator::TakeCoin(int index) {
  if (index != coin_) return false;
  coin_ = kNoCell;
  hub_.player.AddDiamond(1);
  return true;
}

void G2BoardGenerator::SetSlide(float distance) {
  slide_ = distance > 0 ? std::min(distance, kBoardHeight) : 0;
  // Saved as a negative y, which LoadLocalLife turns back. Subtracting from 0 avoids a negative
  // zero.
  hub_.player.SavePos({0, 0 - slide_});
}

int G2BoardGenerator::SquareAtEndLine() const {
  for (int cell = 0; cell < board_.size(); ++cell) {
    // A square in row 0 has 10 units of room, one in row 3 has 340.
    const float room_below =
        static_cast<float>(NumberBoard::GetRow(cell)) * kCellSize + kEndLineGap;
    if (board_.GetNumber(cell) != 0 && slide_ >= room_below) return cell;
  }
  return kNoCell;
}

void G2BoardGenerator::InitNewGame() {
  coin_ = kNoCell;
  SetSlide(0);
  AddLife();
}

void G2BoardGenerator::LoadLocalLife() {
  SetSlide(-hub_.player.GetSavedPos().y);
  if (const auto life =
          hub_.player.GetSavedLife({.count = kLifeSlots, .highest = kLargestNumber})) {
    life_[kNextSlot] = (*life)[kNextSlot];
  }
  if (GetBlood() == 0) AddLife();
}

/// Doubled once for every two squares, rounded up.
int G2BoardGenerator::MergedNumber(int number, int group_size) const {
  // Two 8s give 16, three or four give 32, five give 64. The shift is done in 64 bits so that it
  // cannot overflow before the cap.
  const int64_t merged = int64_t{number} << ((group_size + 1) / 2);
  return static_cast<int>(std::min<int64_t>(merged, kLargestNumber));
}

int G2BoardGenerator::WorthOf(int number) const {
  // The exponent of the largest power of two within the number: 64 gives 6, and so does 100. Zero
  // would give 32, so the number must be positive.
  return std::countr_zero(std::bit_floor(static_cast<unsigned>(number)));
}

std::vector<int> G2BoardGenerator::CellsHitByHammer(int index) const {
  const int row = NumberBoard::GetRow(index);
  // Covers the chosen row and the two above it; from row 5 only rows 5 and 6 remain.
  const int end = NumberBoard::GetIndex(std::min(row + kHammerRows, kRows), 0);
  std::vector<int> cells;
  for (int cell = NumberBoard::GetIndex(row, 0); cell < end; ++cell) cells.push_back(cell);
  return cells;
}

/// Nothing is refilled, but the coin follows its column up.
std::vector<int> G2BoardGenerator::OnPacked() {
  // If the column has filled up, this gives kNoCell and the coin is gone.
  if (coin_ != kNoCell) coin_ = LandingCell(NumberBoard::GetCol(coin_));
  return {};
}

void G2BoardGenerator::AddLife() {
  const int drawn = IsFinishGuide() ? RandomBlood(hub_.configs.TLifes2, hub_.random) : kGuideNumber;
  life_[kNextSlot] = std::clamp(drawn, 1, kLargestNumber);
}

}  // namespace nook::hub
