/*
 * Runs one digit span test, forward or backward, as a chain of steps. StartTest shows the
 * instruction, plays an unscored practice item and then repeats show, answer and score until the
 * staircase leaves the digit table. ShowWord leaves the right answer in expected_answer_ and the
 * typed one in the field; ScoreAnswer compares the two, so it has to run after ShowWord and before
 * the next item. The entries it gathers feed the score panel.
 */
#include "assessment/digit_span/controller.h"

#include "engine/base/strings.h"
#include "ui/fades.h"
#include "ui/ui.h"

namespace nook::assessment {
namespace {

constexpr int kBackwardIndex = 1;
constexpr float kLeadInSeconds = 2;
constexpr float kDigitSeconds = 1;
constexpr float kDigitAppearSeconds = 0.3f;
constexpr float kFieldDelay = 0.5f;
constexpr float kNextItemDelay = 0.1f;
constexpr float kFeedbackSeconds = 2;
constexpr float kFeedbackFadeDelay = 0.2f;
constexpr float kHintFadeDelay = 0.5f;
constexpr float kBoxFadeDelay = 0.6f;
constexpr float kPracticeEndSeconds = 1;

constexpr float kCardSide = 640;
constexpr float kFeedbackHeight = 110;
constexpr TextStyle kDigitStyle = ui::OnPaper(ui::kTitle).WithSize(400).OneLine();

}  // namespace

// The staircase keeps a reference to data_ and takes the direction, so both must stay declared
// before it in the class: members are built in that order.
NumberForwardBackwardController::NumberForwardBackwardController()
    : TestFrame(kAttention, kDigitSpanModule),
      is_backward_number_(kAttention.ChosenIndex() == kBackwardIndex),
      data_(engine().assets().Read<ForwardBackwardNumber>(kDigitSpanFile)),
      staircase_(data_, is_backward_number_) {
  SetHelpText(data_.GetInstruction(is_backward_number_));
  AddPracticeBox();
  AddQuestionAndAnswer();
}

void NumberForwardBackwardController::AddPracticeBox() {
  practice_box_ = &play_area().Add<ui::Tray>(Layout::Row(ui::kGap, {ui::kMargin, ui::kGap}));
  help_title_text_ = &practice_box_->AddColumn(0);
  help_title_text_->Add<Label>("Practice", ui::Left(ui::kButtonText.WithColor(ui::kHint)));
  help_title_text_->Add<Label>("Not scored", ui::Left(ui::kCaption.WithColor(ui::kSoftWhite)));
  help_answer_text_ = &practice_box_->Add<Label>(
      {.name = "HelpAnswerText", .width = kFill, .height = kFeedbackHeight}, "",
      ui::Right(ui::kNote));
  practice_box_->SetOpacity(0);
  help_answer_text_->SetOpacity(0);
}

void NumberForwardBackwardController::AddQuestionAndAnswer() {
  Node& room = play_area().Add({.height = kFill});
  question_card_ = &room.Add<ui::Card>({.width = kCardSide, .height = kCardSide}, Layout::Stack());
  question_text_ = &question_card_->Add<Label>({.name = "QuestionText"}, "", kDigitStyle);
  question_card_->SetOpacity(0);

  answer_field_ = &room.Add<AnswerField>({.width = kFill, .height = kFill}, FieldKind::kDigits);
  Node& prompt = answer_field_->AddColumn(ui::kGap, {.height = kFill});
  // The field's constructor has already added the input, the keypad and the button; this puts the
  // prompt ahead of them.
  prompt.SendToBack();
  prompt.Add<Label>({.height = kFill},
                    is_backward_number_ ? "Last digit first" : "First digit first", ui::kTitle);
  enter_here_help_ = &prompt.Add<Label>("Enter the digits here 👇", ui::kNote.WithColor(ui::kHint));
}

Step NumberForwardBackwardController::StartTest() {
  co_await Instruct(data_.GetInstruction(is_backward_number_), Start::kAfterCountDown);
  ShowHelpPanel(true);
  co_await Practise();
  co_await ReadyForExercise();
  while (staircase_.IsOnTable()) {
    co_await ShowWord(staircase_.digits());
    ScoreAnswer();
    // Stored before the last wait, so a player who leaves during it keeps the completion.
    // Complete() stores it again.
    if (!staircase_.IsOnTable()) StoreCompletion();
    co_await Wait(kNextItemDelay);
  }
  ShowScorePanel();
}

// ScoreAnswer is not called here, so the practice adds no entry and leaves the staircase on its
// first item. In the backward run the item 372 must be answered with 273.
Step NumberForwardBackwardController::Practise() {
  ui::Fade(*practice_box_, 1);
  co_await ShowWord(HelpQuestion(is_backward_number_));
  const bool correct = answer_field_->answer() == expected_answer_;
  help_answer_text_->SetText(correct ? "Answer is Correct"
                                     : "not quite\nCorrect Answer is " + expected_answer_);
  PlaySound(correct ? "Correct" : "Wrong");
  ui::Fade(*help_answer_text_, 1);
  co_await Wait(kFeedbackSeconds);
}

Step NumberForwardBackwardController::ReadyForExercise() {
  ui::Fade(*help_title_text_, 0, ui::kQuickFade);
  ui::Fade(*help_answer_text_, 0, ui::kQuickFade).Delay(kFeedbackFadeDelay);
  ui::Fade(*enter_here_help_, 0).Delay(kHintFadeDelay);
  ui::Fade(*practice_box_, 0).Delay(kBoxFadeDelay);
  ui::Fade(*answer_field_, 0, ui::kQuickFade, Ease::kOutBounce);
  co_await Wait(kPracticeEndSeconds);
  practice_box_->SetActive(false);
  // The hint sits inside the answer field, which fades in again for each item, so it is switched
  // off on its own.
  enter_here_help_->SetActive(false);
  co_await Instruct("Ready for Exercise", Start::kAfterCountDown);
}

// Takes its own copy of the digits, which has to outlive the waits. Three digits take 2 + 3 × 1 +
// 0.5 = 5.5 seconds, and one frame, before the field opens.
Step NumberForwardBackwardController::ShowWord(std::string digits) {
  expected_answer_ = ExpectedAnswer(digits, is_backward_number_);
  ui::Fade(*answer_field_, 0, ui::kQuickFade, Ease::kOutBounce);
  // Cleared before the card fades in, or the last digit of the item before would show again.
  question_text_->SetText("");
  ui::Fade(*question_card_, 1, ui::kQuickFade);
  co_await Wait(kLeadInSeconds);
  for (const char digit : digits) {
    question_text_->TypeText(std::string(1, digit), kDigitAppearSeconds).Eased(Ease::kInExpo);
    co_await Wait(kDigitSeconds);
  }
  co_await NextFrame();
  ui::Fade(*question_card_, 0, ui::kQuickFade, Ease::kOutBounce);
  co_await Wait(kFieldDelay);
  co_await AdjustInputField();
}

Step NumberForwardBackwardController::AdjustInputField() {
  // The practice item, too, takes as many digits as the table's item has.
  answer_field_->Open(Count(staircase_.digits()), Ease::kInBounce);
  co_await WaitUntil([this] { return !answer_field_->is_open(); });
}

void NumberForwardBackwardController::ScoreAnswer() {
  const std::string& answer = answer_field_->answer();
  const bool correct = Trim(answer) == expected_answer_;
  // Wrong answers count as well. An empty one does not get out of the field, so this is at least 1
  // once an item is scored, and DigitSpanLevel can divide by it.
  longest_answer_ = std::max(longest_answer_, Count(answer));
  entries_.push_back({correct, answer_field_->response_time()});
  // After this move digits() may be called only if IsOnTable() holds.
  staircase_.Move(correct);
}

void NumberForwardBackwardController::ShowScorePanel() {
  const Totals totals = Totals::Of(entries_);
  ScorePanel& scores = Complete();
  scores.AddEntryRows(entries_);
  scores.ShowTotals(totals, DigitSpanLevel(totals, longest_answer_, is_backward_number_));
}

}  // namespace nook::assessment
