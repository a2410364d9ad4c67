/*
 * Runs the puzzles that are answered with option buttons: one pick for a calculation or a
 * sequence, one pick per slot for an operator question. A constructor plans the run and keeps its
 * questions. CreateQuestion fills the board, waits for it to appear and calls Open, and
 * ClearQuestion takes the board down once the outcome is known. In the operator puzzle
 * slots_answered_ ties the steps together, as it selects both the slot to fill and the choice to
 * judge by.
 */
#include "games/puzzles/math/option_puzzles.h"

#include "core/hud/hud_controller.h"
#include "core/hud/option_row.h"
#include "core/hud/question_card.h"
#include "games/puzzles/math/boards.h"
#include "games/puzzles/math/demos.h"

namespace nook::puzzles {
namespace {

constexpr TextStyle kSumText = ui::kTitle.WithSize(140).OneLine();
constexpr OptionStyle kNumberOptions{.columns = 2, .height = 230, .font_size = 84};
constexpr OptionStyle kOperatorOptions{.columns = 2, .height = 230, .font_size = 120};
constexpr float kFadeSeconds = 0.5f;
constexpr float kOperatorHoldSeconds = 1;
constexpr float kBlankSeconds = 0.8f;

}  // namespace

MathOptionPuzzle::MathOptionPuzzle(std::string_view file, std::string_view key, std::string help)
    : questions_(PlanSubLevel<MathsPuzzleOptionQuestion>(file, key, {.help = std::move(help)})),
      card_(background().Add<QuestionCard>(kSumText)),
      options_(AddOptionRow(kNumberOptions)) {}

Step MathOptionPuzzle::CreateQuestion() {
  const MathsPuzzleOptionQuestion& question = questions_[question_number()];
  options_.SetOptions(question.options, question.correctChoice);
  co_await card_.Show(question.question);
  options_.Reveal();
  co_await Wait(kQuestionShowTime);
  Open();
}

Step MathOptionPuzzle::ClearQuestion(Outcome outcome) {
  // A timeout leaves no picked answer to look at, so the pause is skipped.
  if (outcome != Outcome::kTimedOut) co_await Wait(kQuestionHideTime);
  co_await options_.Clear();
  // The last question stays on its card, as no other follows it.
  if (!is_last_question()) co_await card_.Hide();
}

MathPuzzleCalculation::MathPuzzleCalculation()
    : MathOptionPuzzle(kCalculationFile, "MathPuzzleCalculation", "What is the result?") {}

MathsSequence::MathsSequence()
    : MathOptionPuzzle(kSequenceFile, "MathsSequence", "Which number is missing?") {}

MathPuzzleOperator::MathPuzzleOperator()
    : questions_(PlanSubLevel<MathsPuzzleMultiChoiceQuestion>(
          kOperatorsFile, "MathPuzzleOperator",
          {.demo = FactoryOf<Tut_MathOperator>(), .help = "Which sign is missing?"})),
      equation_(background().Add<ui::Card>({.height = kFill}).Add<EquationRow>()),
      options_(AddOptionRow(kOperatorOptions)) {}

Step MathPuzzleOperator::CreateQuestion() {
  slots_answered_ = 0;
  // Only the first slot's choice counts as right for now; NextSlot moves it on. front() needs at
  // least one choice in the list.
  options_.SetOptions(question().options, question().correctChoice.front());
  equation_.Build(question().tokens());
  co_await equation_.FadeTo(1, kFadeSeconds).From(0);
  options_.Reveal();
  co_await Wait(kQuestionShowTime);
  Open();
}

void MathPuzzleOperator::CheckSelectedAnswer(int index) {
  if (!is_open()) return;
  // A tap is judged against the slot in turn, not the whole list: with choices {2, 0}, tapping
  // option 0 first is wrong.
  const bool right = index == question().correctChoice[slots_answered_];
  FlipCard& slot = equation_.slot(slots_answered_);
  slot.SetText(question().options[index]);
  slot.ShowAnswer(ui::VerdictOf(right));
  options_.option(index).SetInteractable(false);
  Log::Debug("{}", right ? "correctChoice" : "wrongChoice");
  SoundVerdict(right);
  if (right) {
    hud().StopTimer();
    CountCorrect();
    NextSlot(Outcome::kRight);
  } else {
    options_.right_option()->ShowVerdict(true);
    // Moving on is handed over as a callback, so ApplyLifeRule decides whether and when the next
    // slot comes.
    ApplyLifeRule([this] { NextSlot(Outcome::kWrong); });
  }
}

void MathPuzzleOperator::NextSlot(Outcome outcome) {
  // The question ends with the outcome of its last slot. With two choices the first call raises
  // the count to 1 and goes on, the second reaches 2 and ends.
  if (++slots_answered_ == Count(question().correctChoice)) return EndQuestion(outcome);
  options_.SetCorrectChoice(question().correctChoice[slots_answered_]);
  // The timer stays stopped, so a button spent on a wrong tap must not be the only way on.
  options_.right_option()->SetInteractable(true);
  AcceptTaps();
  hint().Allow();
}

Step MathPuzzleOperator::ClearQuestion(Outcome outcome) {
  if (outcome != Outcome::kTimedOut) co_await Wait(kOperatorHoldSeconds);
  // The tokens follow the options out, from the right.
  const float tokens_seconds =
      static_cast<float>(equation_.tokens().size()) * kOperatorOptions.interval;
  // Starts one interval too high because the loop subtracts before use. With five tokens the first
  // waits for the options' stagger plus four intervals, the last for the stagger alone.
  float delay = options_.StaggerSeconds() + tokens_seconds;
  for (Node* token : equation_.tokens()) {
    delay -= kOperatorOptions.interval;
    token->FadeTo(0, kFadeSeconds).Delay(delay);
  }
  co_await options_.Clear();
  co_await Wait(tokens_seconds + (is_last_question() ? 0 : kBlankSeconds));
}

}  // namespace nook::puzzles
