/*
 * Drives a run of questions by passing control between the game's virtual steps, the HUD and the
 * hint gate. Work that belongs to one question runs on pending_ and is cancelled when that
 * question closes, while the move to the next one runs in stepping_, which outlives it. phase_
 * decides whether taps count. Results are handed to the HUD as soon as they are decided, before
 * any animation or panel.
 */
#include "core/hud/question_run.h"

#include "core/catalogue/game_creator_controller.h"
#include "core/hud/hud_controller.h"
#include "core/hud/option_row.h"
#include "core/settings/static_datas.h"
#include "core/settings/volumes.h"
#include "engine/engine.h"

namespace nook {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kLostRunDelay = 0.8f;

}  // namespace

QuestionRun::QuestionRun()
    : Node(Layout::Column(ui::kGap)),
      help_panel_(Add({.name = "HelpPanel"})),
      background_(AddColumn(ui::kWideGap, {.name = "Background", .height = kFill})),
      pending_(Add({.name = "Pending", .overlay = true})) {
  SetSize(kFill, kFill);
  help_panel_.SetActive(false);
  help_panel_.SetOpacity(0);
  background_.SetOpacity(0);
}

// Must come before OnStart(), which reads the plan's time, instruction and demo.
void QuestionRun::SetPlan(RunPlan plan) {
  plan_ = std::move(plan);
  hint_ = HintGate(plan_.hint);
  question_number_ = plan_.first;
  corrects_ = plan_.corrects;
  if (plan_.help.empty()) return;
  help_panel_.Add<Label>({.name = "HelpText"}, Tr(plan_.help), ui::kNote);
  help_panel_.SetActive(true);
}

OptionRow& QuestionRun::AddOptionRow(const OptionStyle& style) {
  option_row_ =
      &background_.Add<OptionRow>(style, [this](int index) { CheckSelectedAnswer(index); });
  return *option_row_;
}

Node* QuestionRun::NextTarget() const {
  return option_row_ != nullptr ? option_row_->right_option() : nullptr;
}

bool QuestionRun::is_last_question() const {
  // The number counts from 0 and the end is exclusive: with end 10, question 9 is the last, even
  // if the total is 20.
  return question_number_ + 1 >= plan_.end.value_or(plan_.total);
}

void QuestionRun::OnStart() {
  hud_ = &HudController::Of(*this);
  const auto offer_hint = [this] { hud_->OfferHint(hint_.Next(HudController::kHintPrice)); };
  hint_.OnChange(offer_hint);
  offer_hint();
  Listen(hud_->time_ran_out, [this] { OnTimeRanOut(); });
  hud_->ResetTimerText(plan_.seconds_per_question);
  const Action start = [this] { Run(StartGame()); };
  hud_->RegisteredEventStartGame(start);
  if (plan_.instruction.empty()) {
    After(plan_.start_delay, start);
  } else {
    hud_->ShowInstructionPanel(plan_.instruction, plan_.demo);
  }
}

Step QuestionRun::Prelude() { co_return; }

Step QuestionRun::StartGame() {
  ShowHelpPanel(true);
  // The fade runs alongside the prelude and is awaited only after Init(), so the first question
  // begins when both are done.
  const Tween fading = background_.FadeTo(1, kFadeSeconds);
  co_await Prelude();
  hud_->Init(
      {}, [this] { DoHint(); }, [this] { OnTimerEnd(); }, plan_.total);
  co_await fading;
  BeginQuestion();
}

// Cancels what the last question left on pending_ before starting the new one there. Taps are
// ignored until AcceptTaps() opens the phase.
void QuestionRun::BeginQuestion() {
  phase_ = Phase::kBuilding;
  pending_.CancelAll();
  hint_.OnNewQuestion();
  pending_.Run(AskQuestion());
}

Step QuestionRun::AskQuestion() {
  if (plan_.question_delay > 0) co_await Wait(plan_.question_delay);
  hud_->UpdateQuestionNo(question_number_ + 1);
  if (plan_.resets_timer) ResetTimer();
  co_await CreateQuestion();
}

void QuestionRun::NextStep(int nextQuestionIndex) {
  Log::Debug("nextQuestionIndex ={}", nextQuestionIndex);
  Require(nextQuestionIndex >= 0 && nextQuestionIndex < plan_.total, "there is no question {}",
          nextQuestionIndex);
  // A StepOn() still under way would otherwise raise the question number and begin another
  // question on top of this one.
  stepping_.Kill();
  hud_->StopTimer();
  question_number_ = nextQuestionIndex;
  BeginQuestion();
}

void QuestionRun::Open() {
  Release();
  StartTimer();
}

void QuestionRun::AcceptTaps() { phase_ = Phase::kOpen; }

void QuestionRun::StartTimer() { hud_->StartTimer(plan_.seconds_per_question); }

void QuestionRun::Hold() {
  phase_ = Phase::kHeld;
  hint_.Close();
}

void QuestionRun::Release() {
  AcceptTaps();
  hint_.Allow();
}

void QuestionRun::ResetTimer() { hud_->ResetTimerText(plan_.seconds_per_question); }

void QuestionRun::ShowHelpPanel(bool show) { help_panel_.FadeTo(show ? 1 : 0, kFadeSeconds); }

void QuestionRun::CheckSelectedAnswer(int index) {
  if (is_open()) Judge(option_row_->Judge(index));
}

void QuestionRun::SoundVerdict(bool right) {
  Log::Debug("Answer is {}", right ? "Correct" : "false");
  PlayFeedback(right ? "Correct" : "Wrong");
}

void QuestionRun::Judge(bool right) {
  SoundVerdict(right);
  if (right) {
    AnswerRight();
  } else {
    AnswerWrong();
  }
}

void QuestionRun::CountCorrect() {
  ++corrects_;
  OnCorrect();
}

void QuestionRun::AnswerRight() {
  CountCorrect();
  EndQuestion(Outcome::kRight);
}

void QuestionRun::AnswerWrong() {
  ApplyLifeRule([this] { EndQuestion(Outcome::kWrong); });
}

// The question number grows only later, in StepOn(), so the last-question test here still concerns
// the question just answered. For question 4, OnAnswered() gets 5.
void QuestionRun::EndQuestion(Outcome outcome) {
  CloseQuestion();
  // Stored now: the clearing away and the count-up only show it, and may be left.
  OnAnswered(question_number_ + 1);
  KeepResultIfLast();
  stepping_ = Run(StepOn(outcome));
}

void QuestionRun::KeepResultIfLast() {
  if (is_last_question()) hud_->KeepResult(corrects_);
}

void QuestionRun::CloseQuestion() {
  phase_ = Phase::kOver;
  pending_.CancelAll();
  hint_.OnAnswer();
  hud_->StopTimer();
}

void QuestionRun::ApplyLifeRule(Action go_on) {
  CloseQuestion();
  // The result is kept before the HUD acts on the wrong answer. A later KeepResult() changes
  // nothing, since only the first counts.
  if (hud_->IsLastAnswer()) hud_->KeepResult(corrects_);
  hud_->AnswerWrong(
      std::move(go_on), [this](bool isTryAgain) { GameOver(isTryAgain); }, true);
}

// Holds the question instead of closing it, so steps on pending_ live on and the phase can open
// again. With at least one life the timer keeps running; with none it stops.
void QuestionRun::MissPart(Action go_on) {
  Hold();
  if (hud_->IsLastAnswer()) hud_->KeepResult(corrects_);
  hud_->AnswerWrong(
      std::move(go_on), [this](bool isTryAgain) { GameOver(isTryAgain); },
      StaticDatas::LivesInfo() < 1);
}

// Comes before the time-over panel, and OnTimerEnd() after it. Closing here keeps late taps and
// hints out while the panel shows.
void QuestionRun::OnTimeRanOut() {
  if (!plan_.time_out_ends_question) return;
  CloseQuestion();
  hint_.Close();
  // Then the run is over, though the time-over panel holds its end back.
  if (plan_.time_out_ends_run || hud_->IsLastAnswer()) hud_->KeepResult(corrects_);
}

void QuestionRun::OnTimerEnd() {
  if (plan_.time_out_ends_question) ApplyLifeRule([this] { EndQuestion(Outcome::kTimedOut); });
}

Step QuestionRun::StepOn(Outcome outcome) {
  co_await ClearQuestion(outcome);
  // Read before the number is raised; afterwards the test would already be true one question
  // early.
  const bool was_last = is_last_question();
  ++question_number_;
  if (!was_last) co_return BeginQuestion();
  hint_.Close();
  co_await Wait(plan_.end_delay);
  GameOver(false);
}

void QuestionRun::DoHint() {
  // The gate gets the payment as a callback, and nothing is shown when the press fails.
  if (!hint_.Press([this] { return hud_->ReduceHint(); })) return;
  if (!HasHint()) {
    hud_->NoMatchFound();
    return hint_.OnShown();
  }
  PlayFeedback("Hint");
  // On pending_, so an answer given during the hint cuts it off and OnShown() is not reached.
  pending_.Run(RunHint());
}

Step QuestionRun::RunHint() {
  co_await ShowHint();
  hint_.OnShown();
}

Step QuestionRun::ShowHint() { return option_row_->ShowHint(); }

void QuestionRun::DoGameOver() {
  CloseQuestion();
  hud_->KeepResult(corrects_);
  hint_.Close();
  // Stops a step already under way from beginning a question or ending the run as won during the
  // delay.
  stepping_.Kill();
  After(kLostRunDelay, [this] { GameOver(true); });
}

void QuestionRun::GameOver(bool isTryAgain) {
  if (phase_ == Phase::kEnded) return;
  CloseQuestion();
  // Set after CloseQuestion(), which writes kOver. From here on, further calls return at the top.
  phase_ = Phase::kEnded;
  hint_.Close();
  ShowHelpPanel(false);
  background_.FadeTo(0, kFadeSeconds);
  hud_->GameOver(isTryAgain ? GameOverStatus::LOSE : GameOverStatus::WIN, corrects_);
  // Comes last because StepOn() may itself be the caller, and the task killed is then the one
  // running this code.
  stepping_.Kill();
}

void QuestionRun::OnRestartButtonClicked() { engine().scenes().Reload(); }

void QuestionRun::OnMainMenuButtonClicked() { GameCreatorController::OnMainMenuButtonClicked(); }

void QuestionRun::OnNextLevelButtonClicked() { GameCreatorController::SkipToNextLevel(); }

}  // namespace nook
