/*
 * Carries a plain puzzle from its instructions to its closing panel. The popup and countdown lead
 * to StartGame, which fades the board in and calls OnBoardShown. BeginQuestion empties the board
 * and has the puzzle fill it through CreateQuestion; the puzzle answers with FinishQuestion, which
 * leads through DestroyBoxes to either the next question or LevelComplete. The playing_ flag marks
 * the span between those two calls and governs input. Levels and questions count from 0 inside and
 * from 1 on screen.
 */
#include "games/words/plain/frame.h"

#include "core/catalogue/game_creator_controller.h"
#include "core/catalogue/games_container.h"
#include "core/settings/navigation.h"
#include "engine/input/input.h"
#include "games/words/plain/complete_panel.h"
#include "games/words/plain/rule_card.h"

namespace nook::words {
namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kInfoSeconds = 1;
constexpr float kInfoTop = ui::kMargin + ui::kIconButtonSize + ui::kLip / 2;

Tween Fade(Node& node, float opacity, float seconds) {
  return node.FadeTo(opacity, seconds).Eased(Ease::kInBounce);
}

}  // namespace

PlainFrame::PlainFrame(const LevelTexts& messages, int level, int level_count, Outline outline)
    : level_(level), level_count_(level_count), outline_(outline) {
  const GameRow& game = GamesContainer::Instance().GetGame(Navigation::GameNumber());
  title_ = Tr(game.name);
  picture_ = game.icon;
  BuildPage(messages);

  info_ = &Add<ui::Toast>({.name = "Info", .width = kFill});
  info_->SetAlign(Align::kTop);
  info_->SetMargin({ui::kMargin, kInfoTop, ui::kMargin, 0});

  count_down_ = &Add<CountDownController>();
  // Registered before the popup is shown, so StartGame is in place by the time the player can
  // dismiss the instructions. The popup needs the countdown's pointer, hence the order of
  // creation.
  count_down_->RegisteredEvent([this] { StartGame(); }, outline.counts_down);
  instruction_ = &Add<PopUPController>(count_down_);
  instruction_->SetPicture(picture_, Navigation::GameNumber());
  instruction_->ShowPopUp(title_, messages.instructionMessage);
}

void PlainFrame::BuildPage(const LevelTexts& messages) {
  page_ = &Add<ui::Page>();
  top_bar_ = &page_->Add<ui::TopBar>(GameCreatorController::OnMainMenuButtonClicked,
                                     fmt::format("{} {}", Tr("Level"), level_ + 1));
  counter_ = &top_bar_->right().Add<Label>({.name = "QuestionNumber"}, "", ui::kButtonText);

  help_ = &page_->Add({.name = "HelpPanel"});
  // A help text of several lines is a list of clues.
  const bool is_list = Has(messages.helpMessage, '\n');
  help_->Add<Label>({.name = "HelpText"}, messages.helpMessage,
                    is_list ? ui::Left(ui::kNote) : ui::kNote);
  help_->SetOpacity(0);

  background_ = &page_->AddColumn(ui::kGap, {.name = "Background", .height = kFill});
  // Built invisible, and faded in by StartGame.
  background_->SetOpacity(0);
  // A typed puzzle's board is as tall as its content and leaves the rest of the height to a rule
  // card; other boards take all of it.
  board_ = &background_->Add({.name = "Board",
                              .height = outline_.is_typed ? kAuto : kFill,
                              .margin = {0, ui::kGap / 2, 0, 0}},
                             Layout::Column(ui::kGap).Justified(Justify::kStart));
  if (outline_.is_typed) {
    background_->Add<RuleCard>({.height = kFill}, picture_, messages.instructionMessage);
  }
}

// OnBoardShown waits for the end of the board's fade, half a second after the start.
void PlainFrame::StartGame() {
  Fade(*help_, 1, kFadeInSeconds);
  Fade(*background_, 1, kFadeInSeconds).OnComplete([this] { OnBoardShown(); });
}

// Remembers a piece for the closing shrink and returns the same node, so the call can wrap an Add.
Node& PlainFrame::Enlist(Node& piece) { return *pieces_.emplace_back(&piece); }

// Also serves to start the same question over, as question_ is left alone. The pieces are
// forgotten before the board's children are destroyed, so no pointer to a dead node stays in the
// list.
void PlainFrame::BeginQuestion() {
  pieces_.clear();
  board_->DestroyChildren();
  SetPlaying(true);
  // A puzzle with a single question leaves the counter blank; the second of three shows "2/3".
  if (CountQuestions() > 1)
    counter_->SetText(fmt::format("{}/{}", question_ + 1, CountQuestions()));
  PlaySound("OptionAppear");
  CreateQuestion();
}

void PlainFrame::FinishQuestion(Ending ending) {
  // A question can finish once: a repeated call would otherwise start a second DestroyBoxes and
  // advance twice. The flag drops before the focus is cleared, so a check set off by that change
  // cannot get past this line.
  if (!playing_) return;
  SetPlaying(false);
  engine().input().ClearFocus();
  if (timer_ != nullptr) timer_->SetRunning(false);
  KeepWinIfLast();
  Run(DestroyBoxes(ending));
}

// Stored now, so that leaving before the complete panel shows cannot lose the win.
void PlainFrame::KeepWinIfLast() {
  if (is_last_question()) StaticDatas::UnLockedLevel(Navigation::LoadModuleName(), level_);
}

// The pause comes before the pieces shrink, the wait after the shrinking has begun.
// ShrinkOutInTurn is not awaited, so `wait` is the time it gets before the next question destroys
// the pieces. An empty stagger skips the shrinking, while a stagger of 0 still shrinks them.
Step PlainFrame::DestroyBoxes(Ending ending) {
  if (ending.pause > 0) co_await Wait(ending.pause);
  if (ending.stagger) ui::ShrinkOutInTurn(pieces_, *ending.stagger);
  co_await Wait(ending.wait);
  CheckNextQuestion(ending);
}

void PlainFrame::CheckNextQuestion(const Ending& ending) {
  // question_ has not been advanced yet, so this asks about the question just finished.
  if (is_last_question()) return LevelComplete(ending.panel_delay);
  ++question_;
  BeginQuestion();
}

void PlainFrame::LevelComplete(float panel_delay) {
  Fade(*background_, 0, kFadeOutSeconds);
  if (timer_ != nullptr) HideClock();
  After(panel_delay, [this] { GameOver(); });
}

void PlainFrame::GameOver() {
  // The panel is added to the frame itself, not to the page, so it stays visible when the page is
  // switched off.
  page_->SetActive(false);
  CompletePanel::Buttons buttons{.main_menu = GameCreatorController::OnMainMenuButtonClicked,
                                 .restart = [this] { OnRestartButtonClicked(); }};
  // With 10 levels, level_ 8 gets a Next button (9 < 10) and level_ 9 does not.
  // OnNextLevelButtonClicked relies on this and does not check the range again.
  if (level_ + 1 < level_count_) buttons.next = [this] { OnNextLevelButtonClicked(); };
  Add<CompletePanel>(CompletePanel::Summary{title_, picture_, level_ + 1, level_count_}, buttons);
}

void PlainFrame::OnRestartButtonClicked() { engine().scenes().Reload(); }

void PlainFrame::OnNextLevelButtonClicked() {
  // The level to load is set in either case; the stored current level moves on only for puzzles
  // that keep progress.
  if (outline_.stores_progress) {
    StaticDatas::SetCurrentLevel(Navigation::LoadModuleName(), level_ + 1);
  }
  StaticDatas::SetLevel(level_ + 1);
  engine().scenes().Reload();
}

// The clock is added hidden and stopped. A puzzle must call this before StartClock or HideClock,
// which use timer_ without a null check.
Timer& PlainFrame::AddTimer() {
  timer_ = &top_bar_->right().Add<Timer>();
  timer_->SendToBack();
  timer_->SetOpacity(0);
  timer_->OnLittleTimeRemaining = [this] { LittleTimeRemaining(); };
  return *timer_;
}

void PlainFrame::StartClock(float seconds) {
  Fade(*timer_, 1, kFadeInSeconds);
  timer_->StartTimer(seconds);
}

void PlainFrame::HideClock() { Fade(*timer_, 0, kFadeOutSeconds); }

void PlainFrame::AddStartOverButton(const std::string& name, Action action) {
  start_over_ = &top_bar_->right().Add<ui::IconButton>({.name = name}, "replay", std::move(action));
  // Hidden and disabled until SetPlaying(true), so it cannot rebuild the board before the first
  // question begins.
  start_over_->SetInteractable(false);
  start_over_->SetOpacity(0);
}

// Keeps the flag, the board's input and the start-over button in step. The button is optional, so
// the work on it comes last, after the null check.
void PlainFrame::SetPlaying(bool playing) {
  playing_ = playing;
  background_->SetInteractable(playing);
  if (start_over_ == nullptr) return;
  start_over_->SetInteractable(playing);
  start_over_->SetOpacity(playing ? 1 : 0);
}

// Reuses the opening popup and its countdown, with `then` in place of StartGame and no counting
// down.
void PlainFrame::ShowExampleINstruction(const std::string& text, Action then) {
  count_down_->RegisteredEvent(std::move(then), false);
  instruction_->ShowPopUp(Tr("Example"), text);
}

void PlainFrame::ShowInfoPanel(const std::string& message) {
  // The timer warns on every frame; a message that is showing is left to run its course.
  if (showing_info_.running()) return;
  // It takes the place of the help text for that while.
  help_->KillTweens();
  // Tweens are stopped first, because a fade-in still running from StartGame would bring the help
  // text back over the message.
  help_->SetOpacity(0);
  showing_info_ = info_->Show(Tr(message), kInfoSeconds).OnComplete([this] {
    help_->FadeTo(1, kFadeOutSeconds);
  });
}

}  // namespace nook::words
