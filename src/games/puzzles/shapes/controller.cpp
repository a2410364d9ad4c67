/*
 * Runs the three shape puzzles. Each CreateQuestion draws its pictures, sets up its board and ends
 * in Offer, which stores the options and the index of the right one. A tap goes to
 * CheckSelectedAnswer, which marks the card, lets the puzzle reveal its solution through
 * ShowSelectedItemInfo and passes the verdict to Judge. ClearQuestion then leads to ClearOptions,
 * which each puzzle overrides to take its own board away too. The options are borrowed from the
 * board's nodes, so Offer has to be given new ones whenever a board is rebuilt.
 */
#include "games/puzzles/shapes/controller.h"

#include "games/puzzles/shapes/boards.h"
#include "games/puzzles/shapes/demos.h"
#include "games/puzzles/shapes/rules.h"
#include "games/puzzles/shared/cell_grid.h"
#include "games/puzzles/shared/stored_level.h"
#include "ui/answer_motion.h"
#include "ui/ui.h"

namespace nook::puzzles {
namespace {

constexpr float kStartDelay = 0.5f;
constexpr float kVerdictSeconds = 1.5f;
constexpr float kReadySeconds = 1.1f;
constexpr float kOptionOutInterval = 0.15f;
constexpr float kPlaceInInterval = 0.1f;
constexpr float kPlaceOutInterval = 0.06f;
constexpr float kClearedPause = 0.4f + kQuestionShowTime;
constexpr Vec2 kMemoryOptionSize{476, 290};

constexpr Vec2 kMemoryCardSize{480, 490};
constexpr float kViewingSeconds = 2;
constexpr float kCardSeconds = 0.5f;
constexpr float kMemoryOptionInterval = 0.25f;

constexpr int kOddOneOutSide = 4;
constexpr float kOddOneOutReadySeconds = 1.3f;

constexpr Vec2 kSequenceOptionSize{476, 440};
constexpr float kRowSeconds = 1;
constexpr float kSequenceOptionInterval = 0.3f;

Node& AddOptionHolder(Node& parent, Vec2 option_size) {
  // Tall enough for two rows of options and the one gap between them, which fits four options in
  // two columns.
  return parent.Add({.name = "Options", .height = 2 * option_size.y + ui::kWideGap},
                    Layout::Grid(2, ui::kWideGap, option_size));
}

std::vector<FlipCard*> RenewOptions(Node& holder, const std::vector<std::string>& shapes,
                                    Vec2 size) {
  // Destroys the last question's cards, which the base class still points to until Offer replaces
  // its list.
  holder.DestroyChildren();
  return AddShapeCards(holder, shapes, size);
}

// A template because the callers pass lists of different pointer types. The sound is tied to the
// start of each node's own animation, so it keeps step with the delays: at 0.25 s apart, four
// nodes sound at 0, 0.25, 0.5 and 0.75 s.
template <class Nodes>
void GrowInWithSound(const Nodes& nodes, float interval) {
  float delay = 0;
  for (Node* node : nodes) {
    ui::GrowIn(*node, delay).OnStart([] { PlaySound("OptionAppear"); });
    delay += interval;
  }
}

}  // namespace

ShapePuzzleBase::ShapePuzzleBase(const ShapePuzzleDataBase& data, ScreenFactory demo,
                                 std::string help)
    : categories_(Load<ShapeCategoryContainer>(kShapeCategoriesFile)) {
  SetPlan({.total = data.totalQuestions,
           .instruction = data.isInstruction ? data.instructionMessage : "",
           .demo = std::move(demo),
           .start_delay = kStartDelay,
           .help = std::move(help),
           .hint = {.outlasts_answer = true}});
}

// The open check must come first, since right_option() throws as long as no options have been
// offered.
Node* ShapePuzzleBase::NextTarget() const { return is_open() ? &right_option() : nullptr; }

Step ShapePuzzleBase::Offer(std::vector<FlipCard*> options, int correct_choice, float interval,
                            float ready_after) {
  options_ = std::move(options);
  correct_choice_ = correct_choice;
  for (int i = 0; i < Count(options_); ++i) {
    // Captures the index by value, as it has to match correct_choice_ long after the loop has
    // ended.
    options_[i]->SetAction([this, i] { CheckSelectedAnswer(i); });
  }
  GrowInWithSound(options_, interval);
  AcceptTaps();
  // The wait lets the options come in before the question opens fully. In shape memory the fourth
  // option starts at 0.75 s and the wait ends at 1.1 s.
  co_await Wait(ready_after);
  Open();
}

void ShapePuzzleBase::CheckSelectedAnswer(int index) {
  // Drops taps that arrive while no question is open, so they can neither mark a card nor be
  // judged.
  if (!is_open()) return;
  const bool right = index == correct_choice_;
  options_[index]->ShowMark(right);
  ui::MoveAnswer(*options_[index], ui::VerdictOf(right));
  ShowSelectedItemInfo(right);
  Judge(right);
}

Step ShapePuzzleBase::ShowHint() {
  // The hint may outlast the answer, so a card already painted as right keeps that colour and only
  // swells.
  if (right_option().color() != ui::kRight) right_option().SetFill(ui::kHint);
  ui::Swell(right_option());
  co_await Wait(ui::kSwellSeconds);
}

Step ShapePuzzleBase::ClearQuestion(Outcome outcome) {
  // After a time-out there is no tapped answer to look at, so the pause for the verdict is
  // skipped.
  if (outcome != Outcome::kTimedOut) co_await Wait(kVerdictSeconds);
  // The hint can still be up at this point and must go before the option it refers to shrinks
  // away.
  hint().Close();
  co_await ClearOptions();
}

// Options leave one after another. With four, they start at 0.15, 0.3, 0.45 and 0.6 s; delay ends
// at 0.75 s, and the wait adds kClearedPause to that so the last one has time to finish.
Step ShapePuzzleBase::ClearOptions() {
  float delay = kOptionOutInterval;
  for (FlipCard* option : options_) {
    ui::ShrinkAnswer(*option, delay);
    delay += kOptionOutInterval;
  }
  co_await Wait(delay + kClearedPause);
}

DisplayShapesController::DisplayShapesController()
    : ShapePuzzleBase(Load<ShapePuzzleDataBase>(kShapeMemoryFile), FactoryOf<Tut_ShapeMemory>(),
                      "Remember the picture on the card."),
      card_(background().Add({.height = kFill}).Add<FlipCard>({.name = "Card"}, kMemoryCardSize)),
      option_holder_(AddOptionHolder(background(), kMemoryOptionSize)) {
  card_.SetScale(0);
}

Step DisplayShapesController::CreateQuestion() {
  const std::vector<std::string> shapes = DrawShapes(categories(), engine().random());
  // The whole draw is offered later in the same order, so this index names both the picture on the
  // card and the right option.
  const int shown = engine().random().Index(shapes);
  CreateQuestionShapes(shapes[shown]);
  co_await Wait(kViewingSeconds);
  HideQuestionImages();
  co_await Wait(kCardSeconds);
  co_await Offer(RenewOptions(option_holder_, shapes, kMemoryOptionSize), shown,
                 kMemoryOptionInterval, kReadySeconds);
}

void DisplayShapesController::CreateQuestionShapes(const std::string& shape) {
  card_.SetSide({.picture = shape});
  ui::GrowIn(card_, 0, kCardSeconds);
  PlaySound("CardFlip");
}

void DisplayShapesController::HideQuestionImages() {
  card_.TurnTo(kCardBack, kSlowTurn);
  PlaySound("CardFlip");
}

void DisplayShapesController::ShowSelectedItemInfo(bool /*right*/) {
  // The card was showing its back, so the right picture is taken from the option and turned up
  // again, whether the answer was right or wrong.
  card_.TurnTo({.picture = right_option().picture()}, kSlowTurn);
  PlaySound("CardFlip");
}

// Not a coroutine itself: it starts the card shrinking and returns the base step, so the card and
// the options leave together under one wait.
Step DisplayShapesController::ClearOptions() {
  ui::ShrinkOut(card_, 0, kCardSeconds);
  return ShapePuzzleBase::ClearOptions();
}

ShapeDifferenceController::ShapeDifferenceController()
    : ShapePuzzleBase(Load<ShapePuzzleDataBase>(kShapeDifferenceFile),
                      FactoryOf<Tut_ShapeDifference>(), "Which picture appears only once?"),
      grid_(background().Add<CellGrid>()) {}

Step ShapeDifferenceController::CreateQuestion() {
  const OddOneOut question = MakeOddOneOut(categories(), engine().random());
  grid_.Build(kOddOneOutSide, kOddOneOutPlaces / kOddOneOutSide);
  grid_.HideCells();
  std::vector<FlipCard*> options;
  // Options follow the order of question.shapes, not of the grid, because question.odd is an index
  // into that order; places[i] says which cell shows shape i.
  for (int i = 0; i < Count(question.shapes); ++i) {
    options.push_back(&grid_.cell(question.places[i]));
    options.back()->SetSide({.picture = question.shapes[i]});
  }
  return Offer(options, question.odd, kPlaceInInterval, kOddOneOutReadySeconds);
}

void ShapeDifferenceController::ShowSelectedItemInfo(bool right) {
  // A right tap has already been marked by CheckSelectedAnswer, so only a wrong one still needs
  // the odd picture pointed out.
  if (!right) right_option().ShowMark(true);
}

Step ShapeDifferenceController::ClearOptions() {
  constexpr float kSeconds = kOddOneOutPlaces * kPlaceOutInterval + kClearedPause;
  float delay = 0;
  for (Node* place : grid_.cells()) {
    ui::ShrinkAnswer(*place, delay);
    delay += kPlaceOutInterval;
  }
  // kQuestionShowTime is part of kClearedPause and cancels out here, leaving 0.06 s for each place
  // plus 0.4 s.
  grid_.FadeTray(kSeconds - kQuestionShowTime);
  co_await Wait(kSeconds);
}

// Loads the file once and delegates, because the base class and patterns_ both need the same data.
ShapeSequanceController::ShapeSequanceController()
    : ShapeSequanceController(Load<ShapeSequancesData>(kShapeSequenceFile)) {}

ShapeSequanceController::ShapeSequanceController(const ShapeSequancesData& data)
    : ShapePuzzleBase(data, FactoryOf<Tut_ShapeSequence>(), "Which picture belongs in the blank?"),
      patterns_(data.SequencePattern),
      row_(background().Add<SequenceRow>()),
      option_holder_(AddOptionHolder(background(), kSequenceOptionSize)) {}

Step ShapeSequanceController::CreateQuestion() {
  const std::vector<std::string> shapes = DrawShapes(categories(), engine().random());
  const ShapePattern pattern = engine().random().Pick(patterns_);
  row_.Build(pattern, shapes);
  GrowInWithSound(row_.places(), kPlaceInInterval);
  co_await Wait(kRowSeconds);
  // Pattern digits and options index the same list of shapes, so the pattern's answer serves
  // directly as the right option: answer 2 is the third card.
  co_await Offer(RenewOptions(option_holder_, shapes, kSequenceOptionSize), pattern.answer,
                 kSequenceOptionInterval, kReadySeconds);
}

void ShapeSequanceController::ShowSelectedItemInfo(bool /*right*/) {
  row_.FillBlank(right_option().picture(), kSlowTurn);
  PlaySound("CardFlip");
}

Step ShapeSequanceController::ClearOptions() {
  ui::ShrinkOutInTurn(row_.places(), kPlaceOutInterval);
  return ShapePuzzleBase::ClearOptions();
}

}  // namespace nook::puzzles
