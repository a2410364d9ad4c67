/*
 * Plays the puzzles that are answered on tiles: striking one number from a sum, and tapping
 * scattered numbers in order. CreateQuestion fills the tiles and calls Open, and taps that come
 * while the question is not open are dropped. A finished answer goes to Judge, and ClearQuestion
 * shrinks the tiles away. The sum takes one tap, while the ordering puzzle stays open over several
 * and finds its place by which cells are still interactable.
 */
#include "games/puzzles/math/tile_puzzles.h"

#include "core/settings/static_datas.h"
#include "games/puzzles/math/boards.h"
#include "games/puzzles/math/demos.h"
#include "games/puzzles/shared/cell_grid.h"
#include "games/puzzles/shared/status.h"
#include "ui/motion.h"

namespace nook::puzzles {
namespace {

constexpr float kStrikeDelay = 0.2f;
constexpr float kStrikeSeconds = 0.3f;
constexpr float kTileInterval = 0.06f;
constexpr float kTileShrinkPause = 0.4f;

constexpr int kOrderColumns = 4;
constexpr float kOrderFont = 84;
constexpr float kCellSeconds = 0.1f;
constexpr float kCellInterval = 0.01f;
constexpr float kOrderHoldSeconds = 1;
constexpr float kOrderHintSeconds = 0.5f;

}  // namespace

MathsPuzzleEliminateNumber::MathsPuzzleEliminateNumber()
    : questions_(
          PlanSubLevel<EliminateTheNumberQuestion>(kEliminateFile, "MathsPuzzleEliminateNumber",
                                                   {.demo = FactoryOf<EleminateNumerTut>(),
                                                    .help = "Which number has to go from the sum?",
                                                    .hint = {.shown_once = true}})),
      board_(background().Add<SumBoard>([this](int index) { CheckSelectedAnswer(index); })),
      status_(background().Add<QuestionStatus>()) {}

Node* MathsPuzzleEliminateNumber::NextTarget() const {
  return &board_.tile(question().correctChoice);
}

Step MathsPuzzleEliminateNumber::CreateQuestion() {
  board_.Build(question().numbers(), question().rightHandSide);
  ui::GrowInTurn(board_.tiles(), kCellInterval);
  co_await Wait(kQuestionShowTime);
  Open();
}

void MathsPuzzleEliminateNumber::CheckSelectedAnswer(int index) {
  if (!is_open()) return;
  const bool right = index == question().correctChoice;
  board_.tile(index).Show(ui::VerdictOf(right));
  Log::Debug("index ={}", index);
  if (right) {
    Log::Debug("answer matched");
    // Only a right pick gets the cross; a wrong tile just shows its verdict.
    board_.ShowCrossImage(index, kStrikeDelay, kStrikeSeconds);
  }
  Judge(right);
}

void MathsPuzzleEliminateNumber::OnCorrect() {
  // The base call saves the sub-level's progress. The count is then stored a second time under a
  // key made from the game level, such as "MathPuzzle3" for level 3.
  MathPuzzleBase::OnCorrect();
  StaticDatas::SetTotalCorrectSubLevel(fmt::format("MathPuzzle{}", StaticDatas::GetGameLevel()),
                                       corrects());
}

Step MathsPuzzleEliminateNumber::ShowHint() {
  board_.tile(question().correctChoice).Show(ui::Verdict::kHint);
  // Nothing has to be waited for, but a coroutine needs a co_ keyword in its body to produce the
  // Step.
  co_return;
}

Step MathsPuzzleEliminateNumber::ClearQuestion(Outcome outcome) {
  // A timeout has no answer to show in the status, so the tiles leave at once.
  if (outcome != Outcome::kTimedOut) {
    status_.Fill(outcome == Outcome::kRight);
    co_await status_.UnFillQuestionStatusImage();
  }
  const float stagger = static_cast<float>(board_.tiles().size()) * kTileInterval;
  ui::ShrinkOutInTurn(board_.tiles(), kTileInterval);
  // The shrinking is not awaited itself, so this wait has to cover it: six tiles take 6 × 0.06 =
  // 0.36 seconds, then come the pause and the gap before the next question.
  co_await Wait(stagger + kTileShrinkPause + kNextQuestionTime);
}

AscendingDescendingOrder::AscendingDescendingOrder()
    : data_(Load<AscendingDescendingOrderData>(kOrderFile)),
      heading_(background().Add<Label>({.name = "GameType"}, " ", ui::kQuestion)),
      grid_(background().Add<CellGrid>([this](int index) { CheckSelectedAnswer(index); })),
      status_(background().Add<QuestionStatus>()) {
  // Plans the run without PlanSubLevel, so sub_levels_ stays 0 and the base neither counts
  // sub-levels nor saves progress for this type.
  SetMathPlan(data_, {.total = data_.totalQuestions, .demo = FactoryOf<Tut_MathsAscending>()});
  // 20 cells in 4 columns make 5 rows. The drawn cell positions index this grid, so it must hold
  // kOrderGridCells cells.
  grid_.Build(kOrderGridCells / kOrderColumns, kOrderColumns);
  grid_.HideCells();
}

/// Equal numbers may be tapped in either order, so the next cell is the first one left.
FlipCard& AscendingDescendingOrder::NextCell() const {
  const auto untapped = [this](int position) { return grid_.cell(position).interactable(); };
  // The search result is used unchecked, so at least one cell of the question must still be
  // untapped.
  return grid_.cell(*std::ranges::find_if(question_.cellNos, untapped));
}

// Once the question is closed there may be no untapped cell for NextCell to find.
Node* AscendingDescendingOrder::NextTarget() const { return is_open() ? &NextCell() : nullptr; }

std::vector<Node*> AscendingDescendingOrder::UsedCells() const {
  std::vector<Node*> cells;
  for (const int position : question_.cellNos) cells.push_back(&grid_.cell(position));
  return cells;
}

Step AscendingDescendingOrder::CreateQuestion() {
  question_ = GetQuestion(data_, question_number(), engine().random());
  tapped_ = 0;
  status_.Hide();
  const bool ascending = question_.gameType == AscendingDescending_GameType::Ascending_Order;
  heading_.SetText(Tr(ascending ? "Ascending Order" : "Descending Order"));
  heading_.SetColor(ascending ? kWhite : ui::kHint);
  ui::Pulse(heading_);
  for (int i = 0; i < Count(question_.numbers); ++i) {
    FlipCard& cell = grid_.cell(question_.cellNos[i]);
    cell.SetSide({.text = std::to_string(question_.numbers[i])});
    cell.SetFontSize(kOrderFont);
    // Taps switch cells off and NextCell skips such cells, so a cell used again must be switched
    // on here.
    cell.SetInteractable(true);
    ui::GrowIn(cell, 0, kCellSeconds);
  }
  co_await Wait(kQuestionShowTime);
  Open();
}

void AscendingDescendingOrder::CheckSelectedAnswer(int index) {
  if (!is_open()) return;
  FlipCard& cell = grid_.cell(index);
  // NextCell has to be asked before the tapped cell is switched off below, or it would already
  // name the one after.
  const bool right = cell.text() == NextCell().text();
  cell.SetInteractable(false);
  cell.Show(ui::VerdictOf(right));
  // The count rises on right taps only. With five numbers, the first four right taps return here;
  // the fifth, or a wrong one, goes on to Judge.
  if (right && ++tapped_ < Count(question_.numbers)) {
    hint().ChargeAgain();
    SoundVerdict(true);
    return;
  }
  status_.Fill(right);
  Judge(right);
}

Step AscendingDescendingOrder::ShowHint() {
  FlipCard& cell = NextCell();
  cell.ShowAnswer(ui::Verdict::kHint);
  co_await Wait(kOrderHintSeconds);
  // A cell tapped during the wait already shows its verdict, which must not be wiped. The
  // reference from before the wait is used because NextCell may name another cell by now.
  if (cell.interactable()) cell.Show(ui::Verdict::kNone);
}

Step AscendingDescendingOrder::ClearQuestion(Outcome outcome) {
  if (outcome != Outcome::kTimedOut) co_await Wait(kOrderHoldSeconds);
  ui::ShrinkOutInTurn(UsedCells(), kCellInterval, kCellSeconds);
  co_await Wait(static_cast<float>(question_.numbers.size()) * kCellInterval + kNextQuestionTime);
}

}  // namespace nook::puzzles
