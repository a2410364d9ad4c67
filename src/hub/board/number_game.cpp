/*
 * Runs the steps that a number game is made of and keeps score, records and the saved game up to
 * date. A move goes through Delete, then Down and AutoDelete in turn until AutoDelete finds
 * nothing; both kinds of merge go through MergeGroup. Use leaves holes, so Down has to follow it.
 * What differs between games comes from traits_ and the virtual methods.
 */
#include "hub/board/number_game.h"

#include "core/helpers/numbers.h"
#include "hub/model/hub_state.h"

namespace nook::hub {
namespace {

constexpr int kPointsPerWorth = 10;

int PointsFor(int worth) {
  // Capping the worth first keeps the product within int: the highest result is 2147483640.
  return std::min(worth, std::numeric_limits<int>::max() / kPointsPerWorth) * kPointsPerWorth;
}

}  // namespace

NumberGame::NumberGame(HubState& hub, const Traits& traits)
    : hub_(hub), board_(NumberBoard::Empty(traits.rows)), life_(kLifeSlots), traits_(traits) {}

int NumberGame::MaxScore() const { return hub_.player.GetScoreRecord(id()); }

void NumberGame::StartNewGame() {
  score_ = 0;
  board_ = NumberBoard::Empty(traits_.rows);
  InitNewGame();
  KeepSavedGame();
}

void NumberGame::ClearSavedGame() {
  hub_.player.SaveScore(id(), 0);
  hub_.player.SetSavedGameID(GameId::kNone);
}

void NumberGame::KeepSavedGame() {
  SaveGame();
  hub_.player.SetSavedGameID(id());
}

// Must not be called from this class's own constructor, since it reaches pure virtual methods.
void NumberGame::RestoreOrStart(bool may_restore) {
  std::optional<std::vector<int>> cells;
  if (may_restore && hub_.player.GetSavedGameID() == id()) {
    cells = hub_.player.GetSavedGameMap({.count = board_.size(), .highest = kLargestNumber});
  }
  if (!cells) return StartNewGame();
  board_ = NumberBoard(*cells);
  score_ = hub_.player.GetScore(id());
  // life_ has to be back before SaveGame writes it out again.
  LoadLocalLife();
  SaveGame();
}

void NumberGame::SaveGame() {
  hub_.player.SaveGame(board_.cells(), life_);
  hub_.player.SaveScore(id(), score_);
}

std::optional<Merge> NumberGame::Delete(int index) {
  const std::vector<int> group = board_.GetDeletList(index);
  if (Count(group) >= traits_.smallest_group) return MergeGroup(group);
  SaveGame();
  return std::nullopt;
}

Fall NumberGame::Down() {
  Fall fall;
  fall.drops = board_.Pack(traits_.gravity);
  fall.refills = OnPacked();
  SaveGame();
  return fall;
}

std::optional<Merge> NumberGame::AutoDelete() {
  const std::vector<int> group = board_.FindChain(traits_.smallest_group);
  if (group.empty()) return std::nullopt;
  return MergeGroup(group);
}

std::vector<int> NumberGame::Use(int index, Prop prop) {
  std::vector<int> cells;
  if (prop == Prop::kBomb) cells = {index};
  if (prop == Prop::kHammer) cells = CellsHitByHammer(index);
  if (prop == Prop::kStar) cells = board_.CellsHolding(board_.GetNumber(index));
  // The cells are emptied directly and not by RemoveBlock, so this step brings no points or
  // experience.
  for (const int cell : cells) board_.setNumber(cell, 0);
  OnPropUsed(prop);
  SaveGame();
  return cells;
}

bool NumberGame::IsUnsettled() const {
  // Where numbers fall down, the board is refilled, so even a hole at the top is unfinished work.
  if (traits_.gravity == NumberBoard::Gravity::kDown && Has(board_.cells(), 0)) return true;
  // Pack changes the board it works on, so the test runs on a copy.
  NumberBoard packed = board_;
  return !packed.Pack(traits_.gravity).empty() || !board_.FindChain(traits_.smallest_group).empty();
}

Merge NumberGame::MergeGroup(const std::vector<int>& group) {
  const int kept = group.front();
  const int number = board_.GetNumber(kept);
  // Routes and points are worked out before the cells change. The kept cell earns nothing: three
  // blocks worth 4 each give 40 for each of the two routes, 80 in all.
  Merge merge{.kept = kept,
              .number = MergedNumber(number, Count(group)),
              .routes = board_.FindPath(group, kept),
              .points_each = PointsFor(WorthOf(number))};
  board_.setNumber(kept, merge.number);
  merge.is_new_record = RecordHighest(merge.number);
  for (const PathRDM& route : merge.routes) RemoveBlock(route.index);
  OnMerged(kept);
  SaveGame();
  return merge;
}

void NumberGame::RemoveBlock(int index) {
  const int worth = WorthOf(board_.GetNumber(index));
  board_.setNumber(index, 0);
  score_ = SaturatedSum(score_, PointsFor(worth));
  if (score_ > MaxScore()) {
    hub_.achievements.Raise(kBestScore, score_);
    hub_.player.SaveScoreRecord(id(), score_);
  }
  hub_.player.AddExp(worth * traits_.experience_per_worth);
  hub_.achievements.Add(kBlocksRemoved, 1);
  hub_.tasks.Add(kTaskBlocksRemoved, 1);
}

bool NumberGame::RecordHighest(int number) {
  hub_.tasks.Raise(traits_.highest_number_task, number);
  // Raise stands first so that the achievement is recorded even for a number too low to celebrate.
  return hub_.achievements.Raise(traits_.highest_number_achievement, number) &&
         number >= traits_.celebrated_from;
}

}  // namespace nook::hub
