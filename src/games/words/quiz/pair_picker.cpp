/*
 * Runs a board from the first tap to the end of the question. A tap goes through CheckAnswer to
 * PlaceTile, which records the pick in the round, flies the tile and, after a second tile, shows
 * the verdict; GoOn then opens the board again or ends the question. The round holds the truth and
 * the nodes only display it. Tiles and slots must be added before they are revealed or the board
 * is enabled.
 */
#include "games/words/quiz/pair_picker.h"

#include "core/hud/hud_controller.h"
#include "engine/engine.h"

namespace nook::words {
namespace {

constexpr int kTileColumns = 3;
constexpr float kTileGap = 18;
constexpr float kFlightSeconds = 0.5f;
constexpr float kJudgeDelay = 0.5f;

}  // namespace

PairPicker::PairPicker(PairRound round) : round_(std::move(round)) {}

Node* PairPicker::NextTarget() const {
  const std::vector<int> tiles = round_.Hint();
  return tiles.empty() ? nullptr : tiles_[tiles.front()];
}

void PairPicker::AddTiles(Length height, float font_size) {
  auto& tray = background().Add<ui::Tray>({.name = "Tiles", .height = height},
                                          Layout::Grid(kTileColumns, kTileGap, {}, ui::kGap));
  tiles_.resize(round_.texts().size());
  // The tray gets the tiles in mixed order, but tiles_ is filled by number, so round numbers can
  // index it directly.
  for (const int number : round_.MixedOrder(engine().random())) {
    auto& tile = tray.Add<WordTile>(round_.texts()[number], font_size);
    tile.SetAction([this, number] { CheckAnswer(number); });
    tile.SetScale(0);
    tiles_[number] = &tile;
  }
}

void PairPicker::RevealSlots() {
  for (int pair = 0; pair < Count(slots_); ++pair) AppearInTurn(*slots_[pair], pair, "blockSpwan");
}

void PairPicker::RevealTiles(int tiles_per_turn) {
  for (int number = 0; number < Count(tiles_); ++number) {
    // Whole division makes the groups: with 2 per turn, tiles 0 and 1 come at turn 0, and 2 and 3
    // at turn 1.
    AppearInTurn(*tiles_[number], number / tiles_per_turn, "OptionAppear");
  }
}

void PairPicker::EnableInteraction() {
  slots_.front()->Invite();
  Open();
}

Step PairPicker::ClearBottomPartItems() { return ClearInTurn({tiles_.begin(), tiles_.end()}); }

Step PairPicker::ClearTopPartItems() { return ClearInTurn({slots_.begin(), slots_.end()}); }

void PairPicker::CheckAnswer(int tile) {
  // Not on pending(): a tile that was tapped in time lands and counts, even if the time runs out.
  if (is_open()) Run(PlaceTile(tile));
}

Step PairPicker::PlaceTile(int tile) {
  Hold();
  // Read before Pick, which raises the count when it completes a pair. With 3 tiles picked this is
  // pair 1; after the fourth the count would say 2.
  const int pair = round_.pairs_placed();
  round_.Pick(tile);
  const bool completes_pair = !round_.is_half_placed();
  // The pair counts from the tap; the flight and the verdict only show it.
  if (completes_pair) OnPairJudged(round_.IsRight(pair));
  if (round_.is_finished()) {
    // Done at the tap, so the last flight costs no time.
    hud().StopTimer();
    KeepResultIfLast();
  }
  PlaySound("Move");
  co_await slots_[pair]->Receive(tiles_[tile], &background(), kFlightSeconds);
  if (!completes_pair) co_return GoOn();
  co_await Wait(kJudgeDelay);
  ShowWordMatch(pair);
}

void PairPicker::ShowWordMatch(int pair) {
  const bool right = round_.IsRight(pair);
  slots_[pair]->WordCompleted(right);
  SoundVerdict(right);
  // A time-out is already asking the life rule.
  if (right || hud().isTimerOver()) return GoOn();
  MissPart([this] { GoOn(); });
}

void PairPicker::GoOn() {
  // Once the time is over, the board is neither released nor ended from here.
  if (hud().isTimerOver()) return;
  if (round_.is_finished()) {
    return EndQuestion(round_.IsFaultless() ? Outcome::kRight : Outcome::kWrong);
  }
  // After half a pair the count has not moved, so this lights the second slot of the same pair.
  slots_[round_.pairs_placed()]->Invite();
  hud().ResumeTime();
  Release();
}

Step PairPicker::ShowHint() {
  for (const int tile : round_.Hint()) tiles_[tile]->FlashHint();
  co_await Wait(kSwellSeconds);
}

}  // namespace nook::words
