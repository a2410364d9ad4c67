/*
 * Runs the frame around a game: counters, timer, freeze and hint buttons, lives and the way to the
 * game-over screen. The instruction panel starts the game, which hands over its callbacks and
 * question count through Init() and then reports each question and wrong answer. A wrong answer
 * leads to the stored continue action, by way of a spent life or a revival, or to the game-over
 * action. GameOver() stores and pays the result once and then swaps the page for the end screen.
 */
#include "core/hud/hud_controller.h"

#include <utility>

#include "core/dialogs/dialogue_genral.h"
#include "core/economy/store_controller.h"
#include "core/economy/video_reward.h"
#include "core/economy/wallet.h"
#include "core/economy/wallet_bar.h"
#include "core/game_over/game_over_controller.h"
#include "core/helpers/game_time.h"
#include "core/helpers/numbers.h"
#include "core/hud/instruction_panel.h"
#include "core/hud/pause_menu.h"
#include "core/kits/timers.h"
#include "core/score/user_score_data_base.h"
#include "core/settings/navigation.h"
#include "core/settings/static_datas.h"
#include "core/settings/volumes.h"
#include "engine/services/audio.h"
#include "ui/toast.h"
#include "ui/ui.h"

namespace nook {
namespace {

constexpr float kQuestionSeconds = 30;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kNoMatchSeconds = 0.7f;
constexpr float kEndRunDelay = 0.3f;
constexpr float kFreeLifeDelay = 2;

constexpr float kOffScreen = 3000;
constexpr float kTimeOverSlideSeconds = 0.2f;
constexpr float kTimeOverFadeSeconds = 0.3f;
constexpr float kTimeOverSeconds = 3;
constexpr float kGameOverSlideSeconds = 0.12f;
constexpr float kGameOverFadeSeconds = 0.15f;

constexpr int kScreensBeforeFirstRatePrompt = 5;

void CountScreenForRatePrompt() {
  // This counter stops at five, so it tells only whether enough screens have been opened.
  if (StaticDatas::rateBoxFirstShow() < kScreensBeforeFirstRatePrompt) {
    StaticDatas::SetRateBoxFirstShow(StaticDatas::rateBoxFirstShow() + 1);
  }
  if (StaticDatas::rateBoxNeverShow() == 0) {
    // The count stops at the largest int instead of overflowing, and stands still once the player
    // has turned the prompt off.
    StaticDatas::SetRateBoxCountInfo(SaturatedSum(StaticDatas::rateBoxCountInfo(), 1));
  }
}

}  // namespace

HudController::HudController() {
  SetName("Hud");
  SetSize(kFill, kFill);
  page_ = &Add<ui::Page>(ui::kWideGap);
  AddHeader(*page_);
  play_area_ = &page_->Add({.name = "PlayArea", .height = kFill});
  AddFooter(*page_);
  // Both bars start out transparent: the header appears when the instructions close, the footer
  // only with Init().
  header_->SetOpacity(0);
  footer_->SetOpacity(0);

  AddTimeOverPanel();
  no_match_found_ = &Add<ui::Toast>();
  instruction_panel_ = &Add<InstructionPanel>([this] { StartGameAfterInstruction(); });
  game_over_ = &Add<GameOverController>();
  life_dialog_ = &Add<DialogueGenral>();
  store_ = &Add<StoreController>();
  pause_menu_ = &Add<PauseMenu>();

  Volumes::StartMusic();
  CountScreenForRatePrompt();
}

HudController& HudController::Of(const Node& game) {
  // A game finds its HUD by walking up the tree, so it must already be placed below one when it
  // calls this.
  HudController* hud = game.FindAncestor<HudController>();
  Require(hud != nullptr, "this game needs a HUD");
  return *hud;
}

void HudController::AddHeader(Node& page) {
  header_ = &page.AddColumn(ui::kGap);
  auto& bar = header_->Add<WalletBar>([this] { pause_menu_->DisplayMenu(); }, "", "pause");
  bar.way_out().SetName("Pause");
  bar.hints().SetAction([this, &bar] { WatchVideo(bar.hints(), VideoRewardType::HINTS); });
  bar.lives().SetAction([this, &bar] { WatchVideo(bar.lives(), VideoRewardType::LIVES); });

  // The title is hidden, and the counters take over its place among the bar's children, between
  // the same neighbours.
  bar.title().SetActive(false);
  Node& counters = bar.AddColumn(0, {.width = kFill});
  counters.SetSiblingIndex(bar.title().sibling_index());
  question_label_ =
      &counters.Add<Label>({.name = "QuestionNo"}, "", ui::Left(ui::kButtonText).OneLine());
  level_label_ = &counters.Add<Label>({.name = "LevelLabel"}, "",
                                      ui::Left(ui::kCaption).WithColor(ui::kSoftWhite).OneLine());
  level_label_->SetActive(false);

  timer_ = &header_->Add<nook::StartTimer>(kQuestionSeconds);
  timer_->OnTimerEnd = [this] { OnTimerEnd(); };
}

void HudController::AddFooter(Node& page) {
  footer_ = &page.AddRow(ui::kGap);
  freeze_ = &footer_->Add<ui::PricedButton>(
      {.name = "Freeze", .width = kFill}, Tr("Freeze"), kFreezePrice,
      [this] { OnFreezeButtonClicked(); }, ui::kPaper, "ac_unit");
  freeze_->icon().SetColor(ui::kFrost);
  // The hint action is looked up at the press, so the one that Init() stores later is the one that
  // runs.
  hint_ = &footer_->Add<ui::PricedButton>(
      {.name = "Hint", .width = kFill}, Tr("Hint"), kHintPrice, [this] { Call(action_hint_); },
      ui::kHint, "lightbulb");
  for (ui::PricedButton* button : {freeze_, hint_})
    button->label().SetStyle(button->label().style().OneLine());
  // Until a game opens its first question, neither has anything to do.
  hint_->Offer({.live = false, .cost = kHintPrice});
  OfferFreeze();
  // Whether a freeze is on offer depends on both the timer and the number of hints, so a change of
  // either refreshes the button.
  Listen(timer_->running_changed, [this] { OfferFreeze(); });
  Listen(Wallet::Instance().changed, [this] { OfferFreeze(); });
}

void HudController::AddTimeOverPanel() {
  // It lies over the spent timer, and so leaves the whole question in sight.
  auto& card = Add<ui::Card>({.name = "TimeOverPanel",
                              .width = kFill,
                              .height = 96,
                              .align = Align::kTop,
                              .margin = {ui::kMargin, 188}},
                             Layout::Row(ui::kGap), ui::kWrong);
  card.Add<Icon>("alarm", 64, ui::kInk);
  card.Add<Label>(Tr("Time is up!"), ui::OnPaper(ui::kButtonText));
  card.SetActive(false);
  time_over_panel_ = &card;
}

// --- The start ---

void HudController::ShowInstructionPanel(const std::string& message, const ScreenFactory& demo) {
  instruction_panel_->Show(Tr(message), demo);
}

void HudController::StartGameAfterInstruction() {
  instruction_panel_->Hide();
  // A game may show something before it calls Init(), and that must be pausable.
  header_->FadeTo(1, kFadeInSeconds);
  Call(action_start_game_);
}

// Call this before the first UpdateQuestionNo(): the total appears in the counter, decides which
// answer is the last and becomes the total of the result.
void HudController::Init(Action /*skip*/, Action hint, Action time_end, int total_questions) {
  action_hint_ = std::move(hint);
  action_timer_end_ = std::move(time_end);
  total_questions_ = total_questions;
  instruction_panel_->Hide();
  header_->FadeTo(1, kFadeInSeconds);
  footer_->FadeTo(1, kFadeInSeconds);
}

// --- Counters ---

void HudController::UpdateQuestionNo(int number) {
  // A new question takes away the notice that time was up for the one before.
  time_over_panel_->SetActive(false);
  current_question_ = number;
  question_label_->SetText(fmt::format("{}/{}", number, total_questions_));
}

void HudController::HideQuestionNo() {
  question_label_->SetActive(false);
  question_label_->SetText("");
}

void HudController::HideShowLevelLabel(bool show, int level, int total_levels) {
  level_label_->SetActive(show);
  level_label_->SetText(fmt::format("{} {}/{}", Tr("lvl"), level, total_levels));
}

void HudController::SetSubQuestionInfo(bool has_parts, int total_parts, int current_part) {
  // These numbers matter only to IsLastAnswer(): with parts, the last question is not over until
  // its last part is.
  has_parts_ = has_parts;
  total_parts_ = total_parts;
  current_part_ = current_part;
}

// --- The timer ---

void HudController::ResetTimerText(float seconds) {
  is_timer_over_ = false;
  timer_->ResetTimeText(seconds);
}

void HudController::StartTimer(float seconds) {
  is_timer_over_ = false;
  timer_->TimerStart(seconds);
}

void HudController::StartTimer() {
  is_timer_over_ = false;
  timer_->TimerStart();
}

void HudController::StopTimer() { timer_->TimerStop(); }

void HudController::ResumeTime() {
  // A timer that has run out stays so, and must be started anew.
  if (timer_->timeRemaining() > 0) timer_->ResumeTimer();
}

void HudController::OnFreezeButtonClicked() {
  // Being short of hints is checked before the timer, so the store opens even while the timer
  // stands still. OfferFreeze() keeps the button live for the same case.
  if (StaticDatas::HintsInfo() < kFreezePrice) return store_->Open();
  if (!timer_->timerIsRunning()) return;
  // Hints are spent only once it is certain that there is running time to freeze.
  Wallet::SpendHints(kFreezePrice);
  timer_->FreezeTime();
  // Other effects are silenced first, so that this cannot cut off the freeze sound.
  engine().audio().StopGroup("Sfx");
  PlaySound("FreezeTimer");
}

void HudController::OfferFreeze() {
  const bool short_of_hints = StaticDatas::HintsInfo() < kFreezePrice;
  freeze_->Offer({.live = timer_->timerIsRunning() || short_of_hints, .cost = kFreezePrice});
}

void HudController::OnTimerEnd() {
  is_timer_over_ = true;
  // Listeners of the signal hear of the end at once, while the game's own callback waits until the
  // notice has slid in, stood for three seconds and slid out.
  Run(ShowTimeOver());
  time_ran_out.Emit();
}

Step HudController::ShowTimeOver() {
  const auto slide = [this](float from, float to) {
    return ui::TweenUtility::TweenPanelLeftRight(*time_over_panel_, from, to, kTimeOverSlideSeconds,
                                                 1, kTimeOverFadeSeconds);
  };
  time_over_panel_->SetActive(true);
  co_await slide(-kOffScreen, 0);
  co_await Wait(kTimeOverSeconds);
  co_await slide(0, kOffScreen);
  time_over_panel_->SetActive(false);
  Call(action_timer_end_);
}

// --- Hints and lives ---

bool HudController::ReduceHint() {
  // True means that the hint is paid for, which is the answer HintGate::Press() wants from its
  // `pay`. A refusal opens the store instead.
  if (Wallet::SpendHints(kHintPrice)) return true;
  store_->Open();
  return false;
}

void HudController::OfferHint(ui::NextPress next) { hint_->Offer(next); }

void HudController::AddHint() { Wallet::AddHints(1); }

void HudController::AddLife() { Wallet::AddLives(1); }

void HudController::NoMatchFound() { no_match_found_->Show(Tr("No match found"), kNoMatchSeconds); }

void HudController::WatchVideo(WalletPill& pill, VideoRewardType type) {
  // Time stands still while the video plays. It is restored before the amount is looked at, so a
  // video without a reward also lets the game go on.
  GameTime::Stop(*this);
  WatchVideoFor(*this, type, [this, &pill](int amount) {
    GameTime::Restore(*this);
    if (amount == 0) return;
    // An earlier pulse is brought to its end first, so that two of them do not mix on the same
    // label.
    pill.label().CompleteTweens();
    ui::Pulse(pill.label(), 1.1f, 1);
    PlayRewardSound();
  });
}

void HudController::AnswerWrong(Action on_continue, GameOverAction on_game_over, bool stop_timer) {
  if (stop_timer) StopTimer();
  // Both callbacks are stored before the life is taken, because the outcome may come much later,
  // after a dialog and a video.
  on_continue_ = std::move(on_continue);
  on_game_over_ = std::move(on_game_over);
  if (ReduceLife()) ContinueRun();
}

bool HudController::ReduceLife() {
  // The last answer costs no life, since there is nothing left to continue with.
  if (IsLastAnswer()) {
    EndRunSoon();
    return false;
  }
  if (Wallet::SpendLife()) return true;
  // With no life to spend, neither callback runs yet: the offer made after this delay decides
  // between them.
  After(kFreeLifeDelay, [this] { OfferFreeLife(); });
  return false;
}

bool HudController::IsLastAnswer() const {
  // With 10 questions of 3 parts each, question 10 is the last answer only at part 3.
  return current_question_ == total_questions_ && (!has_parts_ || current_part_ == total_parts_);
}

void HudController::OfferFreeLife() {
  // The lives counter's own video was watched while the dialog was on its way.
  if (StaticDatas::LivesInfo() > 0) return OnReviveComplete(true);
  life_dialog_->InitLifeBuy([this] { OnRivieAdsWatchButtonClicked(); },
                            [this] { OnReviveComplete(false); }, Tr("Get Free Life"),
                            Tr("FreeLifeText"));
  life_dialog_->Open();
}

void HudController::OnRivieAdsWatchButtonClicked() {
  WatchVideoFor(*this, VideoRewardType::LIVES,
                [this](int lives) { OnRiveVideoRewardCompleted(lives); });
}

void HudController::OnRiveVideoRewardCompleted(int lives) {
  // A video that brings no life counts like a declined offer, and ends the run.
  OnReviveComplete(lives > 0);
  if (lives > 0) PlayRewardSound();
}

void HudController::OnReviveComplete(bool revived) {
  if (!revived) return EndRunSoon();
  // The wrong answer may have come from the timer running out, so its notice could still be on the
  // screen.
  time_over_panel_->SetActive(false);
  ContinueRun();
}

// The callback is taken out before it is called. It therefore runs once, and it may lead to
// another AnswerWrong() whose callback is not wiped afterwards.
void HudController::ContinueRun() { Call(std::exchange(on_continue_, nullptr)); }

void HudController::EndRunSoon() {
  // The short delay leaves the last answer in sight for a moment. A GameOver() in the meantime
  // cancels it.
  After(kEndRunDelay, [this] { Call(on_game_over_, false); });
}

// --- The end ---

void HudController::KeepResult(int total_corrects) {
  // Only the first call counts. A second would pay the reward again and could move a math type's
  // sub-level on twice.
  if (result_) return;
  const std::string game = Navigation::PlayedGameName();
  const int level = StaticDatas::GetGameLevel();
  UserScoreDataBase::Instance().UpdateScore(game, level, static_cast<float>(total_corrects));
  // The result is worked out once and kept, because CheckGameName() may change the stored progress
  // that it reads.
  result_ = RunResult::CheckGameName(game, level, total_questions_, total_corrects);
  result_->PayReward();
}

void HudController::GameOver(GameOverStatus /*status*/, int total_corrects) {
  // A repeated call while the end screen is up changes nothing.
  if (game_over_->active()) return;
  // Delayed steps such as the offer of a free life or the end of the run must not fire over the
  // end screen.
  CancelAll();
  StopTimer();
  // The menu may be on its way in, about to stop the time that the count-up needs.
  pause_menu_->OnResumeButtonClicked();
  life_dialog_->Close();
  time_over_panel_->SetActive(false);
  // Fading alone would leave the buttons of the page open to taps.
  page_->SetInteractable(false);
  page_->FadeTo(0, kGameOverFadeSeconds);
  engine().audio().StopGroup("Sfx");

  // The result is stored and paid before the count-up starts, so leaving during the animation
  // loses nothing.
  KeepResult(total_corrects);
  game_over_->ShowScore(*result_);
  ui::TweenUtility::TweenPanelLeftRight(*game_over_, kOffScreen, 0, kGameOverSlideSeconds, 1,
                                        kGameOverFadeSeconds);
}

}  // namespace nook
