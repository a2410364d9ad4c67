/*
 * Runs a timed level as a chain of steps. The instruction and countdown lead to StartGame(), which
 * opens the first question; EndQuestion() or the end of the time starts LeaveQuestion(), which
 * opens the next question or ends in the game over panel. The phase decides whether the board and
 * buttons take input, and keeps a question from being ended twice. The step in progress is held in
 * flow_, so that the timer can cancel it. The derived game fills the board in CreateQuestion() and
 * supplies the hints.
 */
#include "games/words_timed/frame/timed_frame.h"

#include <algorithm>

#include "core/catalogue/game_creator_controller.h"
#include "core/catalogue/games_container.h"
#include "core/economy/wallet.h"
#include "core/economy/wallet_bar.h"
#include "core/kits/pop_up_controller.h"
#include "core/kits/timers.h"
#include "core/settings/navigation.h"
#include "core/settings/static_datas.h"
#include "core/settings/volumes.h"
#include "engine/input/input.h"
#include "engine/widgets/input_field.h"
#include "games/words_timed/frame/game_over_panel.h"
#include "games/words_timed/frame/hint_store.h"
#include "ui/fades.h"
#include "ui/instruction_card.h"
#include "ui/toast.h"
#include "ui/ui.h"

namespace nook::words_timed {
namespace {

constexpr int kHintPrice = 1;

constexpr float kFadeInSeconds = 0.5f;
constexpr float kHelpFadeSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kTimerDelay = 2;
constexpr float kGameOverDelay = 0.4f;
constexpr float kInfoSeconds = 1;

constexpr float kHintButtonWidth = 320;
constexpr float kLoneHintButtonWidth = 560;
constexpr float kMarkSide = 220;
constexpr float kRulesIconSide = 52;
constexpr TextStyle kRulesText = ui::Left(ui::kNote).WithColor(ui::kSoftWhite);
/// Over the help line, where a phone's keyboard does not hide it.
constexpr Insets kInfoMargin{ui::kMargin, 190, ui::kMargin, 0};

Node& Activated(Node& node) {
  node.SetActive(true);
  return node;
}

}  // namespace

// --- Building ---

TimedFrame::TimedFrame(const FrameRules& rules, LevelTexts texts, bool has_hints)
    : rules_(rules), texts_(std::move(texts)), level_number_(StaticDatas::GetGameLevel()) {
  Node& page = Add<ui::Page>();
  top_bar_ = &page.Add<WalletBar>(GameCreatorController::OnMainMenuButtonClicked,
                                  fmt::format("{} {}", Tr("Level"), level_number_ + 1));
  top_bar_->right().SetActive(has_hints);
  BuildPlayArea(page);
  BuildButtons(page, has_hints);
  // Transparent until StartGame() brings them in.
  for (Node* hidden : std::initializer_list<Node*>{timer_, help_, background_, buttons_}) {
    hidden->SetOpacity(0);
  }

  mark_ = &Add<ui::Mark>({.name = "Verdict"}, kMarkSide);
  info_ = &Add<ui::Toast>({.name = "Info"});
  info_->SetAlign(Align::kTop);
  info_->SetMargin(kInfoMargin);
  // Has to follow the building above, since SetPhase() uses background_ and buttons_.
  SetPhase(Phase::kWaiting);
}

void TimedFrame::BuildPlayArea(Node& page) {
  timer_ = &page.Add<StartTimer>({.name = "TimerPanel"}, kLevelSeconds);
  timer_->OnTimerEnd = [this] { OnTimerEnd(); };
  help_ = &page.Add<Label>({.name = "HelpText"}, Tr(texts_.helpMessage), ui::kNote);

  background_ = &page.AddColumn(ui::kGap, {.name = "Background", .height = kFill});
  header_ = &background_->AddColumn(ui::kGap);
  board_ = &background_->Add({.name = "Board", .height = kFill},
                             Layout::Column(ui::kGap).Justified(Justify::kStart));
  footer_ = &background_->AddColumn(ui::kGap);
  // Both stay out of the page until a game asks for them through header() or footer(), which
  // switch them on.
  header_->SetActive(false);
  footer_->SetActive(false);
}

void TimedFrame::BuildButtons(Node& page, bool has_hints) {
  buttons_ = &page.AddRow(ui::kGap);
  if (has_hints) {
    const bool is_alone = rules_.submit == FrameRules::Submit::kNone;
    hint_ = &buttons_->Add<ui::PricedButton>(
        {.name = "HintButton", .width = is_alone ? kLoneHintButtonWidth : kHintButtonWidth},
        Tr("Hint"), kHintPrice, [this] { GiveHint(); }, ui::kHint, "lightbulb");
    // Asking for help must not have a half-typed word judged.
    hint_->SetKeepsFocus();
    // What a hint is for follows the player's taps and keys, and the pieces that come in.
    Listen(engine().input().delivered, [this] { OfferHint(); });
  }
  if (rules_.submit == FrameRules::Submit::kNone) return;
  submit_ = &buttons_->Add<ui::Button>({.name = "SubmitButton", .width = kFill}, Tr("Check"),
                                       [this] { OnSubmitButtonClicked(); });
  // Under any other rule the button starts disabled, and the game has to call AllowSubmit()
  // itself.
  AllowSubmit(rules_.submit == FrameRules::Submit::kAlways);
}

Node& TimedFrame::header() const { return Activated(*header_); }

Node& TimedFrame::footer() const { return Activated(*footer_); }

void TimedFrame::OnStart() { ShowInstructionPanel(); }

void TimedFrame::ShowInstructionPanel() {
  // Made before the pop-up, which takes a pointer to it.
  auto& count_down = Add<CountDownController>();
  count_down.RegisteredEvent([this] { flow_ = Run(StartGame()); },
                             rules_.start == FrameRules::Start::kAfterCountdown);

  const GameRow& game = GamesContainer::Instance().GetGame(Navigation::GameNumber());
  auto& instruction = Add<PopUPController>(&count_down);
  instruction.SetPicture(game.icon, Navigation::GameNumber());
  instruction.ShowPopUp(Tr(game.name), Tr(texts_.instructionMessage));
}

// --- Play ---

void TimedFrame::SetPhase(Phase phase) {
  // Set first, because playing() reads it below, and because anything that reacts to the lost
  // focus must already see that play has stopped.
  phase_ = phase;
  background_->SetInteractable(playing());
  buttons_->SetInteractable(playing());
  if (!playing()) engine().input().ClearFocus();
}

Step TimedFrame::StartGame() {
  if (!rules_.controls_with_question) ShowElements();
  // Not awaited, so the help line fades in along with the background. The question is built only
  // when the background's fade is over.
  ui::Fade(*help_, 1, kHelpFadeSeconds);
  co_await ui::Fade(*background_, 1, kFadeInSeconds);
  if (rules_.controls_with_question) ShowElements();
  OpenQuestion();
}

void TimedFrame::ShowElements() {
  timer_->SetOpacity(1);
  buttons_->SetOpacity(1);
  // The clock starts 2 seconds after the timer appears. The task is kept so that opening the store
  // can cancel it.
  timer_start_ = After(kTimerDelay, [this] { timer_->SetRunning(true); });
}

void TimedFrame::OpenQuestion() {
  mark_->Hide();
  board_->DestroyChildren();
  pieces_.clear();
  // Only a level of several questions shows its progress: level_number_ 2 and question_ 1 of 5
  // read as "Level 3 · 2/5".
  if (QuestionCount() > 1) {
    top_bar_->SetTitle(fmt::format("{} {} · {}/{}", Tr("Level"), level_number_ + 1, question_ + 1,
                                   QuestionCount()));
  }
  // The phase comes before the question, because OfferHint() puts a price on a hint only during
  // play, and ShowPiece() already calls it while CreateQuestion() runs.
  SetPhase(Phase::kPlaying);
  CreateQuestion();
  OfferHint();
}

void TimedFrame::ShowPiece(Node& piece, int turn) {
  // Kept as a handle, since a piece may be destroyed before DestroyBoxes() comes to it. The delay
  // below grows with the turn: turn 3 waits 0.3 seconds.
  pieces_.emplace_back(&piece);
  ui::GrowIn(piece, kGrowInterval * static_cast<float>(turn));
  OfferHint();
}

// Needs a submit button: submit_ is null under Submit::kNone.
void TimedFrame::AllowSubmit(bool allowed) { submit_->SetEnabled(allowed); }

void TimedFrame::AddRulesReminder() {
  auto& tray = footer().Add<ui::Tray>(Layout::Row(ui::kGap, ui::kWideGap));
  tray.Add<Icon>({.align = Align::kTop}, "info", kRulesIconSide, ui::kHint);
  tray.Add<Label>({.name = "InstrucText", .width = kFill},
                  ui::WithExamplesMarked(Tr(texts_.instructionMessage), ui::kHint), kRulesText);
}

void TimedFrame::SayBoxIsEmpty() { ShowInfoPanel("Enter value in Empty Box"); }

void TimedFrame::SayBoxIsEmpty(InputField& field) {
  SayBoxIsEmpty();
  KeepTyping(field);
}

void TimedFrame::KeepTyping(InputField& field) {
  if (!field.engine().input().held()) field.Focus();
}

void TimedFrame::ShowInfoPanel(std::string_view message) { info_->Show(Tr(message), kInfoSeconds); }

void TimedFrame::FadePlayArea(float opacity) {
  for (Node* part : std::initializer_list<Node*>{timer_, background_, buttons_}) {
    ui::Fade(*part, opacity, kFadeOutSeconds);
  }
}

// --- Hints ---

void TimedFrame::GiveHint() {
  // The balance is checked first, so a player without hints gets the store even where this
  // question has nothing to reveal.
  if (StaticDatas::HintsInfo() < kHintPrice) return ShowStorePanel();
  if (!HasHint()) return ShowInfoPanel(rules_.hint_advice);
  RevealHint();
  Wallet::SpendHints(kHintPrice);
  PlayFeedback("Hint");
  // Renewed last, because the reveal may have changed what another hint would show, or whether
  // play goes on.
  OfferHint();
}

void TimedFrame::OfferHint() {
  // A press that finds nothing to show only says where to tap, and costs nothing.
  if (hint_ != nullptr) hint_->Offer({.cost = playing() && HasHint() ? kHintPrice : 0});
}

void TimedFrame::ShowStorePanel() {
  SetPhase(Phase::kInStore);
  // Without this, a start still pending from ShowElements() would set the clock running behind the
  // store.
  timer_start_.Kill();
  timer_->SetRunning(false);
  FadePlayArea(0);
  Add<HintStore>([this] { HideStorePanel(); }).Open();
}

void TimedFrame::HideStorePanel() {
  SetPhase(Phase::kPlaying);
  // The clock goes on at once, even if the store was opened before the first 2 seconds were over.
  timer_->SetRunning(true);
  FadePlayArea(1);
}

// --- Ending ---

void TimedFrame::EndQuestion(bool right) {
  // Ignores a second call for the same question, and one that comes after the time has run out.
  if (!playing()) return;
  // With three questions, a right answer at question_ 1 goes on, since 2 < 3; at question_ 2 it
  // wins the level.
  const bool goes_on = right && question_ + 1 < QuestionCount();
  SetPhase(goes_on ? Phase::kBetweenQuestions : Phase::kDecided);
  if (right && !goes_on) KeepWin();
  flow_ = Run(LeaveQuestion(right));
}

// At once, so that leaving during the closing animation or the stars loses nothing; the panel
// only shows what was kept.
void TimedFrame::KeepWin() {
  StaticDatas::UnLockedLevel(Navigation::LoadModuleName(), level_number_);
  time_taken_ = TimeTakenAtPanel();
  reward_ = ScoreResultContainer::GetGameResult(time_taken_);
  if (reward_.totalNumberOfHints > 0) Wallet::AddHints(reward_.totalNumberOfHints);
}

// The result is graded on the time up to the panel, which the timer goes on counting until then.
float TimedFrame::TimeTakenAtPanel() const {
  // Adds the same waits that LeaveQuestion() and LevelComplete() make after a win, so a change
  // there belongs here too. With 300 seconds in total, 241 left and a closing of 1.4, the result
  // is 60.4, just past the limit for three stars. The cap keeps a late win from exceeding the
  // total.
  const float closing = rules_.verdict_delay + rules_.right_delay + kGameOverDelay;
  return std::min(timer_->totalTime, timer_->totalTime - timer_->timeRemaining() + closing);
}

void TimedFrame::OnTimerEnd() {
  // A decided level keeps its result even if the clock runs out during the closing. Between two
  // questions the time still counts: the pending step is killed, so that it cannot open the next
  // question, and the level is lost.
  if (phase_ == Phase::kDecided) return;
  flow_.Kill();
  SetPhase(Phase::kDecided);
  flow_ = Run(LeaveQuestion(false));
}

Step TimedFrame::LeaveQuestion(bool right) {
  if (rules_.verdict_delay > 0) co_await Wait(rules_.verdict_delay);
  DestroyBoxes();
  mark_->Show(right);
  PlayFeedback(right ? "Correct" : "Wrong");
  co_await Wait(right ? rules_.right_delay : rules_.wrong_delay);
  // The phase tells the cases apart, not `right`: a right answer to the last question is already
  // kDecided and goes on to LevelComplete().
  if (phase_ == Phase::kBetweenQuestions) co_return CreateNextQuestion();
  co_await LevelComplete(right);
}

void TimedFrame::CreateNextQuestion() {
  ++question_;
  OpenQuestion();
}

Step TimedFrame::LevelComplete(bool won) {
  FadePlayArea(0);
  // Only a loss under abrupt_loss skips this wait.
  if (won || !rules_.abrupt_loss) co_await Wait(kGameOverDelay);
  GameOver(!won);
}

void TimedFrame::DestroyBoxes() {
  if (rules_.clear_interval == 0) return board_->DestroyChildren();
  std::vector<Node*> pieces;
  // The exchange leaves pieces_ empty, so no piece is shrunk twice; handles whose piece is gone
  // are skipped.
  for (const Handle<Node>& piece : std::exchange(pieces_, {})) {
    if (!piece) continue;
    // One that is still growing would otherwise come back.
    piece->CompleteTweens();
    pieces.push_back(piece.get());
  }
  ui::ShrinkOutInTurn(pieces, rules_.clear_interval);
}

void TimedFrame::GameOver(bool is_try_again) {
  mark_->Hide();
  ui::Fade(*help_, 0, kHelpFadeSeconds);
  top_bar_->way_out().SetActive(false);
  top_bar_->SetTitle("");
  auto& panel = Add<GameOverPanel>(level_number_);
  // No time left means that the clock ended the level; otherwise a wrong answer did.
  if (is_try_again) return panel.ShowTryAgain(timer_->timeRemaining() <= 0);

  Action next;
  if (GameCreatorController::HasNextLevel()) next = [this] { OnNextLevelButtonClicked(); };
  panel.ShowWin(reward_, time_taken_, std::move(next));
}

void TimedFrame::OnNextLevelButtonClicked() {
  if (rules_.stores_module_progress) {
    StaticDatas::SetCurrentLevel(Navigation::LoadModuleName(), level_number_ + 1);
  }
  // Stored before the reload, because a new frame reads its level number in its constructor.
  StaticDatas::SetLevel(level_number_ + 1);
  engine().scenes().Reload();
}

}  // namespace nook::words_timed
