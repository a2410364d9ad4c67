/*
 * Asks calculations one at a time, in the order that ItemWalk picks from the answers so far.
 * StartTest loops while the walk has an item; AskItem shows it, waits for the answer field to
 * close and reports the score, which moves the walk on. The run ends with too many wrong answers
 * or with every item answered, and failed() tells the two apart.
 */
#include "assessment/arithmetic/controller.h"

#include "engine/base/strings.h"
#include "ui/fades.h"
#include "ui/ui.h"

namespace nook::assessment {
namespace {

constexpr float kNextItemDelay = 0.4f;
/// Any number this long fits an int.
constexpr int kLongestAnswer = 9;
constexpr TextStyle kSumStyle = kQuestionStyle.WithSize(150).OneLine();

}  // namespace

MathCalculationController::MathCalculationController()
    : TestFrame(kReasoning, kArithmeticModule),
      data_(
          engine().assets().Read<MathCalculationDataContainer>(kArithmeticFile).CalculationData[0]),
      walk_(Count(data_.CalculationData)),
      question_card_(play_area().Add<ui::Card>({.height = kFill})),
      question_text_(question_card_.Add<Label>({.name = "QuestionText"}, "", kSumStyle)),
      answer_field_(play_area().Add<AnswerField>(FieldKind::kSignedNumber)) {
  SetHelpText(data_.helpMessage);
  question_card_.SetOpacity(0);
}

Step MathCalculationController::StartTest() {
  co_await Instruct(data_.instructionMessage, Start::kAfterCountDown);
  ShowHelpPanel(true);
  while (walk_.item()) {
    co_await AskItem();
    // The walk has no item after a failure either, so both tests are needed before completion is
    // stored.
    if (!walk_.item() && !walk_.failed()) StoreCompletion();
    if (!walk_.failed()) co_await Wait(kNextItemDelay);
  }
  if (walk_.failed()) {
    Fail("Three answers were wrong. There is no time limit, so check each one before you submit.");
  } else {
    Complete().ShowEntries(walk_.entries());
  }
  PulseVerdict();
}

Step MathCalculationController::AskItem() {
  question_text_.SetText(item().question);
  ui::Fade(question_card_, 1, ui::kQuickFade);
  answer_field_.Open(kLongestAnswer, Ease::kOutBounce);
  co_await WaitUntil([this] { return !answer_field_.is_open(); });
  // The comparison must come before AddScore, after which item() refers to the next calculation or
  // to none.
  const bool correct = ParseInt(answer_field_.answer()) == item().Answer;
  walk_.AddScore({correct, answer_field_.response_time()});
  ui::Fade(answer_field_, 0, ui::kQuickFade);
  ui::Fade(question_card_, 0, ui::kQuickFade);
}

}  // namespace nook::assessment
