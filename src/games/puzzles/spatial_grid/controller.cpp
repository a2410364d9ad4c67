/*
 * Plays a grid question from lighting the marked cells to clearing the grid. CreateQuestion runs
 * the opening in order and accepts taps only when the marks are dark again, though the timer
 * already runs. Each tap then goes to OnTablevalueChange, which takes a life or, with the last
 * target found, ends the question. The targets still to be found are shared by taps, hints and
 * NextTarget.
 */
#include "games/puzzles/spatial_grid/controller.h"

#include "games/puzzles/shared/cell_grid.h"
#include "games/puzzles/shared/status.h"
#include "ui/answer_motion.h"
#include "ui/motion.h"

namespace nook::puzzles {
namespace {

constexpr float kCellInterval = 0.1f;
constexpr float kBeforeLightSeconds = 1;
constexpr float kLitSeconds = 1;
constexpr float kAfterLightSeconds = 0.5f;
constexpr const char* kStar = "★";
constexpr const char* kCross = "×";

}  // namespace

SpatialTicTacController::SpatialTicTacController(TicTacData level)
    : level_(std::move(level)),
      lives_(background().Add<OwnLives>()),
      grid_(background().Add<CellGrid>([this](int index) { OnTablevalueChange(index); })) {
  SetPlan({.total = Count(level_.Tables),
           .instruction = level_.instructionMessage,
           .help = level_.helpMessage,
           .time_out_ends_question = false,
           .hint = {.paid_once_per_run = true}});
}

// An open question must have a target left, because front() of an empty list is undefined.
Node* SpatialTicTacController::NextTarget() const {
  return is_open() ? &grid_.cell(question_.targets.front()) : nullptr;
}

Step SpatialTicTacController::CreateQuestion() {
  question_ = MarkedCells(level_.Tables[question_number()]);
  faultless_ = true;
  grid_.Build(question_.rows, question_.cols);
  StartTimer();
  co_await ShowTableCell();
  co_await HighlightCorrectCells();
  grid_.FlashReady();
  AcceptTaps();
  hint().Allow();
}

Step SpatialTicTacController::ShowTableCell() {
  ui::GrowInTurn(grid_.cells(), kCellInterval);
  // Waits for the cells' turns and a second more: nine cells take 0.9 + 1 = 1.9 seconds.
  co_await Wait(static_cast<float>(question_.cells()) * kCellInterval + kBeforeLightSeconds);
}

Step SpatialTicTacController::HighlightCorrectCells() {
  for (const int cell : question_.targets) {
    grid_.cell(cell).SetSide({.text = kStar, .fill = ui::kHint});
  }
  co_await Wait(kLitSeconds);
  co_await UnLightCorrectCells();
}

Step SpatialTicTacController::UnLightCorrectCells() {
  // Only cells still to be found are reset, so one found while lit keeps its star.
  for (const int cell : question_.targets) grid_.cell(cell).SetSide({});
  co_await Wait(kAfterLightSeconds);
}

Step SpatialTicTacController::ShowHint() { return HighlightCorrectCells(); }

void SpatialTicTacController::OnTablevalueChange(int index) {
  if (!is_open()) return;
  const bool right = question_.Find(index);
  FlipCard& cell = grid_.cell(index);
  // A second tap on the same cell would otherwise cost another life.
  cell.SetInteractable(false);
  cell.SetText(right ? kStar : kCross);
  cell.ShowAnswer(ui::VerdictOf(right));
  SoundVerdict(right);
  if (!right) {
    faultless_ = false;
    lives_.LoseOne();
    if (lives_.totalLives() == 0) DoGameOver();
  } else if (question_.targets.empty()) {
    if (faultless_) CountCorrect();
    // A wrong tap leaves the grid open, but a grid finished after one ends as kWrong and is not
    // counted.
    EndQuestion(faultless_ ? Outcome::kRight : Outcome::kWrong);
  }
}

Step SpatialTicTacController::ClearQuestion(Outcome /*outcome*/) {
  float delay = 0;
  for (Node* cell : grid_.cells()) {
    ui::ShrinkAnswer(*cell, delay);
    delay += kCellInterval;
  }
  // The delay is now one interval past the last cell's, so the tray goes after the cells begin to
  // shrink.
  grid_.FadeTray(delay);
  co_await Wait(delay);
}

}  // namespace nook::puzzles
