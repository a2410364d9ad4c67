/*
 * Runs three puzzles in which cells of a grid are found by tapping. A puzzle's CreateQuestion
 * makes a GridQuestion and hands it to CreateTable, and EnableInteraction later opens it to taps
 * and starts the timer. The base class judges each tap and leaves its look to ShowTap, while
 * TicTokMemoryPuzzle adds the showing and hiding of fronts, which it gets from FrontOf. The
 * question's target list shrinks as cells are found, and hints point at its first entry.
 */
#include "games/puzzles/tic_tok/controller.h"

#include "games/puzzles/shared/cell_grid.h"
#include "games/puzzles/shared/status.h"
#include "games/puzzles/shared/stored_level.h"
#include "games/puzzles/tic_tok/demos.h"
#include "ui/ui.h"

namespace nook::puzzles {
namespace {

constexpr float kCellInterval = 0.1f;
constexpr float kBuiltPause = 1;
constexpr float kViewingSeconds = 3;
constexpr float kPeekSeconds = 1.5f;
constexpr float kSolvedDelay = 0.2f;
constexpr float kStatusPause = 0.5f;
constexpr float kLatestShrink = 1;
constexpr float kClearSeconds = 1.5f;

constexpr float kNumbersPause = 0.5f;
constexpr float kEmojiPause = 0.15f;
constexpr float kEmojiStatusPause = 0.3f;

constexpr float kShadeVanishSeconds = 0.5f;
constexpr float kShadeHintSeconds = 1;
constexpr float kShadeHintScale = 0.9f;
constexpr float kShadeHintEnables = 0.7f;
constexpr float kShadeHintUnlocks = 0.8f;
constexpr float kShadeShakeSeconds = 1;

}  // namespace

TicTokPuzzleBase::TicTokPuzzleBase(std::string instruction, ScreenFactory demo, std::string help)
    : data_(Load<TicTokDataBase>(kTicTokFile)),
      grid_(background().Add<CellGrid>([this](int index) { OnTablevalueChange(index); })),
      status_(background().Add<QuestionStatus>()) {
  SetPlan({.total = data_.totalQuestion,
           .instruction = std::move(instruction),
           .demo = std::move(demo),
           .help = std::move(help),
           .hint = {.locks_on_refusal = true}});
}

// The first target is also the one that a hint shows. It exists only while the question is open,
// hence the check.
Node* TicTokPuzzleBase::NextTarget() const {
  return is_open() ? &grid_.cell(question_.targets.front()) : nullptr;
}

void TicTokPuzzleBase::CreateTable(GridQuestion question, const CardSide& side) {
  question_ = std::move(question);
  // A memory hint switches the whole grid off while it runs, and a new question must not inherit
  // that.
  grid_.SetInteractable(true);
  grid_.Build(question_.rows, question_.cols, side);
}

void TicTokPuzzleBase::EnableInteraction() {
  grid_.FlashReady();
  PlaySound("Ready");
  AcceptTaps();
  StartTimer();
}

void TicTokPuzzleBase::OnTablevalueChange(int index) {
  if (!is_open()) return;
  const bool right = question_.Find(index);
  grid_.cell(index).SetInteractable(false);
  ShowTap(index, right);
  if (!right) {
    // A wrong tap fills the status at once; for a solved grid ClearQuestion does it, after a short
    // delay.
    status_.Fill(false);
    AnswerWrong();
  } else if (question_.targets.empty()) {
    AnswerRight();
  } else {
    // The next hint will show another cell, so it has to be paid for anew.
    hint().ChargeAgain();
  }
}

float TicTokPuzzleBase::SolvedPause() const { return kStatusPause; }

// An outcome that is neither right nor wrong shows no status and goes straight to clearing the
// grid.
Step TicTokPuzzleBase::ClearQuestion(Outcome outcome) {
  if (outcome == Outcome::kRight) {
    co_await Wait(kSolvedDelay);
    status_.Fill(true);
    co_await status_.UnFillQuestionStatusImage(SolvedPause());
  } else if (outcome == Outcome::kWrong) {
    co_await status_.UnFillQuestionStatusImage(kStatusPause);
  }
  co_await DestroyBoxes();
}

Step TicTokPuzzleBase::DestroyBoxes() {
  for (Node* cell : grid_.cells()) {
    // Cells leave in random order. The latest may start at 1 second, which leaves it half a second
    // before the wait of 1.5 ends.
    ui::ShrinkOut(*cell, engine().random().Range(0.0f, kLatestShrink));
  }
  grid_.FadeTray(kClearSeconds - kNextQuestionTime);
  co_await Wait(kClearSeconds);
}

// The grid is taken by value because callers pass a local and return this step at once; a
// reference would dangle when it resumes. The timer starts after the viewing, so looking costs no
// time.
Step TicTokMemoryPuzzle::ShowTilesatStartOfQuestion(GridQuestion next, float pause) {
  CreateTable(std::move(next));
  co_await ShowTableCell();
  co_await TurnOver(question().targets, kViewingSeconds);
  co_await Wait(pause);
  EnableInteraction();
  hint().Allow();
}

Step TicTokMemoryPuzzle::ShowTableCell() {
  float delay = 0;
  for (Node* cell : grid().cells()) {
    ui::GrowIn(*cell, delay).OnComplete([] { PlaySound("OptionAppear"); });
    delay += kCellInterval;
  }
  // By now the delay is a tenth of a second for each cell: 16 cells give 1.6 + 1 = 2.6 seconds.
  co_await Wait(delay + kBuiltPause);
}

Step TicTokMemoryPuzzle::HighlightCorrectCells(float pause) {
  // Parentheses make a list of one cell. With braces, a target of 5 would give the two entries 1
  // and 5.
  const std::vector<int> next(1, question().targets.front());
  grid().SetInteractable(false);
  co_await TurnOver(next, kPeekSeconds);
  co_await Wait(pause);
  grid().SetInteractable(true);
}

// Works on its own copy of the cells, so the same ones turn back after the wait whatever happens
// to the caller's list.
Step TicTokMemoryPuzzle::TurnOver(std::vector<int> cells, float seconds) {
  PlaySound("CardFlip");
  for (const int cell : cells) grid().cell(cell).TurnTo(FrontOf(cell), kTurnUp);
  co_await Wait(seconds);
  PlaySound("CardFlip");
  for (const int cell : cells) grid().cell(cell).TurnTo({}, kTurnDown);
}

TicTokNumbers::TicTokNumbers()
    : TicTokMemoryPuzzle("Choose the correct Number Sequence", FactoryOf<Tut_TicTok_Number>(),
                         "Tap the hidden numbers, from 1 upwards.") {}

Step TicTokNumbers::CreateQuestion() {
  const GridQuestion next = MakeNumberGrid(engine().random());
  // Kept apart from the question, whose targets shrink, and set before the fronts are shown, since
  // FrontOf reads it. With cells 5, 2 and 7 in the list, cell 2 shows "2".
  order_ = next.targets;
  return ShowTilesatStartOfQuestion(next, kNumbersPause);
}

Step TicTokNumbers::ShowHint() { return HighlightCorrectCells(kNumbersPause); }

CardSide TicTokNumbers::FrontOf(int index) const {
  return {.text = std::to_string(IndexOf(order_, index) + 1), .fill = ui::kHint};
}

void TicTokNumbers::ShowTap(int index, bool right) {
  grid().cell(index).SetSide(FrontOf(index));
  grid().cell(index).ShowAnswer(ui::VerdictOf(right));
  SoundVerdict(right);
}

TicTokPuzzleColours::TicTokPuzzleColours()
    : TicTokPuzzleBase("Select all the objects with the different color",
                       FactoryOf<Tut_TicTok_Color>(), "Tap every tile of a different shade.") {}

Step TicTokPuzzleColours::CreateQuestion() {
  Random& random = engine().random();
  const Color base = random.Pick(data().cellColorsList);
  CreateTable(MakeShadeGrid(data().rows, data().cols, data().correctCellsCount, random),
              {.fill = base});
  grid().SetTrayColor(ShadeBacking(base));
  // Must follow CreateTable, as it paints the targets of the question stored there.
  HighLightColor(base);
  // Hints are allowed before the pause ends, so one can be bought before EnableInteraction has
  // run.
  hint().Allow();
  co_await Wait(kBuiltPause);
  EnableInteraction();
}

void TicTokPuzzleColours::HighLightColor(Color base) {
  odd_shade_ = OddShade(base);
  for (const int cell : question().targets) grid().cell(cell).SetFill(odd_shade_);
}

Step TicTokPuzzleColours::ShowHint() {
  FlipCard& cell = grid().cell(question().targets.front());
  cell.KillTweens();
  cell.SetSide({.text = "!", .fill = ui::kHint});
  // The pulse lasts 1 second but this step ends after 0.8, so the callback outlives it. It holds
  // its own copy of the shade and does not read the member later.
  ui::Pulse(cell, kShadeHintScale, kShadeHintSeconds).OnComplete([&cell, shade = odd_shade_] {
    cell.SetSide({.fill = shade});
  });
  co_await Wait(kShadeHintEnables);
  // A hint bought in the grid's first moments need not wait for the timer.
  AcceptTaps();
  co_await Wait(kShadeHintUnlocks - kShadeHintEnables);
}

void TicTokPuzzleColours::ShowTap(int index, bool right) {
  FlipCard& cell = grid().cell(index);
  // Taps are accepted before a hint's pulse is over, and the end of that pulse would paint the odd
  // shade over the verdict.
  cell.KillTweens();
  if (right) {
    cell.SetSide({.fill = ui::kRight});
    ui::ShrinkOut(cell, 0, kShadeVanishSeconds);
  } else {
    cell.SetSide({.text = "×", .fill = ui::kWrong});
    cell.Shake(kShadeShakeSeconds);
  }
  SoundVerdict(right);
}

TicTokPuzzleGeneral::TicTokPuzzleGeneral()
    : TicTokMemoryPuzzle(
          "Some tiles show a picture for three seconds. When they have turned back, tap them all, "
          "in any order. One wrong tap ends the question.",
          FactoryOf<Tut_TickTock_Simple>(), "Tap every tile that showed the picture.") {}

Step TicTokPuzzleGeneral::CreateQuestion() {
  const GridQuestion next = MakeEmojiGrid(engine().random());
  emoji_ = engine().random().Pick(data().emojis);
  // Three pictures give a pause of 0.15 * 4 = 0.6 seconds. The grid is copied here, not moved,
  // because the order in which the arguments are evaluated is not fixed.
  return ShowTilesatStartOfQuestion(next,
                                    kEmojiPause * static_cast<float>(next.targets.size() + 1));
}

Step TicTokPuzzleGeneral::ShowHint() { return HighlightCorrectCells(kEmojiPause); }

float TicTokPuzzleGeneral::SolvedPause() const { return kEmojiStatusPause; }

// Every target shows the same picture, so the cell does not matter.
CardSide TicTokPuzzleGeneral::FrontOf(int /*index*/) const {
  return {.picture = emoji_, .fill = ui::kHint};
}

void TicTokPuzzleGeneral::ShowTap(int index, bool right) {
  grid().cell(index).SetSide(right ? FrontOf(index) : CardSide{.text = "×"});
  grid().cell(index).ShowAnswer(ui::VerdictOf(right));
  if (!right) Log::Debug("Answer is false");
  PlaySound("SFX", right ? "Correct" : "Wrong");
}

}  // namespace nook::puzzles
