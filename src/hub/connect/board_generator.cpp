/*
 * Holds the state of one line-joining level between touches. CheckClickPos fixes the colour of a
 * drag, CheckDropPos extends that colour's line, and CheckUpPos ends the drag. Their results and
 * that of a paid hint pass through FollowGuide, which moves the guide on when a line is joined.
 */
#include "hub/connect/board_generator.h"

#include "engine/base/log.h"
#include "hub/model/hub_state.h"

namespace nook::hub {

bool G3BoardGenerator::StartNewGame(int id) {
  const LevelModel* record = hub_.configs.TG00301.Find(id);
  try {
    Require(record != nullptr, "there is no such level");
    board_ = LineBoard(ConnectLevel::Parse(*record));
  } catch (const DataError& error) {
    Log::Warning("CONNECT level {} cannot be played: {}", id, error.what());
    return false;
  }
  // The fields are set after everything that can throw DataError, so a failed start leaves the
  // level in play untouched.
  record_ = record;
  dragged_color_ = 0;
  guide_color_ = id == kGuideLevel ? 1 : 0;
  hub_.player.SetSavedGameID(GameId::kConnect);
  hub_.player.SaveScore(GameId::kConnect, id);
  return true;
}

void G3BoardGenerator::DestroyMap() {
  record_ = nullptr;
  board_ = {};
  dragged_color_ = 0;
  guide_color_ = 0;
}

void G3BoardGenerator::CheckClickPos(int cell) {
  dragged_color_ = HandelGuideClick(cell) ? board_.Press(cell) : 0;
}

LineChange G3BoardGenerator::CheckDropPos(int cell) {
  // A cell that may not be touched is skipped without ending the drag.
  if (dragged_color_ == 0 || !HandelGuideClick(cell)) return LineChange::kNone;
  return FollowGuide(board_.DragTo(dragged_color_, cell));
}

LineChange G3BoardGenerator::CheckUpPos(int cell) {
  const int color = std::exchange(dragged_color_, 0);
  return color == 0 ? LineChange::kNone : FollowGuide(board_.Release(color, cell));
}

LineChange G3BoardGenerator::GetPrompted() {
  const int color = board_.GetNeedTipsColor();
  // The missing line is looked up before the gems are taken, so a board that needs no hint costs
  // nothing.
  if (color == 0 || !hub_.player.isFullGEM(kHintPrice)) return LineChange::kNone;
  hub_.player.ConsumeGEM(kHintPrice);
  board_.DrawSolution(color);
  return FollowGuide(LineChange::kJoined);
}

bool G3BoardGenerator::HandelGuideClick(int cell) const {
  if (cell < 0 || cell >= board_.level().size()) return false;
  return guide_color_ == 0 || Has(board_.level().solution[guide_color_ - 1], cell);
}

LineChange G3BoardGenerator::FollowGuide(LineChange change) {
  // With four colours the guide goes 1, 2, 3, 4 and then 0, which lifts the restriction on cells.
  if (change == LineChange::kJoined && guide_color_ != 0) {
    guide_color_ = guide_color_ < board_.colors() ? guide_color_ + 1 : 0;
  }
  return change;
}

}  // namespace nook::hub
