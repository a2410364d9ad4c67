/*
 * Plays a number-merging game on screen after the model has already worked out each move.
 * SettleChain runs the model to rest and records a snapshot per merge and fall, PlayChain replays
 * those snapshots on the board, and RunMove refuses input until the replay is over and OnMoveEnded
 * can be called. SetBoard must have been called before OnStart, because RefreshMap works on the
 * board and the effects layer at once. The prop mode swaps the figures in the header for a hint,
 * and RefreshMap closes it.
 */
#include "hub/board/number_screen.h"

#include "core/ads/ads_manager.h"
#include "engine/widgets/effects.h"
#include "hub/board/game_over_dialogs.h"
#include "hub/dialogs/common_dialogs.h"
#include "hub/widgets/flourishes.h"
#include "hub/widgets/overlay_number.h"
#include "ui/ui.h"

namespace nook::hub {
namespace {

constexpr float kHeaderHeight = 156;
constexpr float kPropWidth = 150;
// The badge first appears on the second merge of a move.
constexpr int kSmallestCombo = 2;
constexpr float kComboStaySeconds = 0.5f;
/// Every merge of a chain sounds a little higher.
constexpr float kPitchPerCombo = 0.06f;
// The cap is first met by the tenth merge of a move, where 1 + 0.06 * 9 = 1.54 becomes 1.5.
constexpr float kHighestPitch = 1.5f;

// Both tables are indexed by the numeric value of Prop, so they must follow the order of that
// enum.
constexpr const char* kPropNames[] = {"", "Bomb", "Hammer", "Star"};
constexpr const char* kPropEmojis[] = {"", "💣", "🔨", "🌟"};

}  // namespace

NumberScreen::NumberScreen(Hub& hub, const Style& style)
    : GameScreen(Layout::Column(ui::kGap)),
      hub_(hub),
      style_(style),
      header_(AddRow(18, {.height = kHeaderHeight})) {
  Node& plate = header_.Add<Box>({.width = kFill, .height = kFill}, ui::kShade, ui::kButtonRadius,
                                 Layout::Stack({ui::kGap, 6}));
  figures_ = &plate.AddColumn(0, {.width = kFill});
  score_ = &figures_->Add<OverlayNumber>({.name = "Score"}, ui::kTitle);
  best_ = &figures_->Add<Label>("", ui::kCaption.WithColor(ui::kSoftWhite).OneLine());
  prop_hint_ = &plate.Add<Label>({.name = "PropHint", .width = kFill, .height = kFill}, "",
                                 ui::kCaption.WithColor(ui::kHint));
  // The hint lies in the same stack as the figures, so one is switched off whenever the other
  // comes on.
  prop_hint_->SetActive(false);
}

const char* NumberScreen::EmojiOf(Prop prop) { return kPropEmojis[static_cast<int>(prop)]; }

void NumberScreen::AddPropButton(Prop prop, int price, Action on_tap) {
  auto& button = header_.Add<ui::Pressable>(
      {.name = kPropNames[static_cast<int>(prop)], .width = kPropWidth, .height = kFill},
      ui::kPaper, ui::kButtonRadius, Layout::Column());
  button.face().Add<Emoji>({.align = Align::kCentre}, EmojiOf(prop), price > 0 ? 76 : 92);
  if (price > 0) {
    button.face().Add<Label>(GemsText(price), ui::OnPaper(ui::kCaption).WithSize(32).OneLine());
  }
  button.SetAction(std::move(on_tap));
  // OpenPropMode looks its prop up in this map with operator[], which yields null for a prop that
  // was not registered here.
  prop_buttons_[prop] = &button;
}

void NumberScreen::SetBoard(BlockBoard& board, Node& stage, Vec2 combo_position) {
  board_ = &board;
  effects_ = &stage.Add({.name = "Effects", .width = kFill, .height = kFill, .overlay = true});
  combo_position_ = combo_position;
}

void NumberScreen::OnStart() {
  // This must come before SettleChain: it loads the cells as they were saved, and the falls played
  // afterwards carry the picture to the state that the model has reached by then.
  RefreshMap();
  if (game().IsUnsettled()) {
    PlayMove(PlayChain(SettleChain(std::nullopt)));
  } else {
    // A board at rest has no move to play, but the derived screen still gets its signal that input
    // is open.
    OnMoveEnded();
  }
}

void NumberScreen::StartNewGame(int /*level*/) {
  hub_.player.ResetConsumeCount();
  game().StartNewGame();
  RefreshMap();
}

void NumberScreen::RefreshMap() {
  move_.Kill();
  // A killed move does not get to the end of RunMove, where the flag is normally cleared.
  is_playing_ = false;
  ClosePropMode();
  effects_->DestroyChildren();
  board_->LoadBlock(game().Map().cells());
  // RefreshScore sets the target afterwards. Without the roll, start and target are the same
  // number, so nothing moves.
  score_->SetStartNumber(style_.score_rolls_in ? 0 : game().Score());
  RefreshScore(game().Score(), game().MaxScore());
}

void NumberScreen::OnClickReturn() {
  if (is_playing_) return;
  ClosePropMode();
  OnPauseDialog(/*opened=*/true);
  AdsManager::Instance().DisplayBigBannerAds();
  ShowPause(hub_, "Score", game().Score(),
            {.home = [this] { GoHome(); },
             .restart = [this] { StartNewGame(0); },
             .resume = [this] { OnPauseDialog(/*opened=*/false); }});
}

void NumberScreen::ShowGameOver() {
  OnGameOver();
  // The save goes before the player has answered the dialog, so a finished run cannot be resumed
  // by default. Continue brings it back through KeepSavedGame.
  game().ClearSavedGame();
  hub_.dialogs.show<GameOverDialog>(DialogManager::BackKey::kIgnored, hub_, *this, ContinuePrice());
  PlaySfx("sound_eff_victory");
}

void NumberScreen::Continue() {
  game().KeepSavedGame();
  OnContinue();
}

void NumberScreen::GoHome() {
  // A step that ran later in this frame would save the game again.
  CancelAll();
  game().ClearSavedGame();
  hub_.player.ResetConsumeCount();
  engine().scenes().Load(kMainMenuScene);
}

void NumberScreen::PlayMove(Step move) {
  // The count starts over here alone. PlayMerge raises it, and ProlongMove leaves it as it stands.
  combo_ = 0;
  ProlongMove(std::move(move));
}

void NumberScreen::ProlongMove(Step sequel) { move_ = Run(RunMove(std::move(sequel))); }

Step NumberScreen::RunMove(Step move) {
  is_playing_ = true;
  co_await std::move(move);
  // Cleared before the hook, so that a move started from OnMoveEnded can raise the flag again
  // without losing it here.
  is_playing_ = false;
  OnMoveEnded();
}

// The loop runs at least once, so a move without a merge still gets its fall. Each step pairs the
// merge found in the round before with the fall after it: starting from no merge and finding two
// gives (none, fall), (first, fall), (second, fall).
NumberScreen::Chain NumberScreen::SettleChain(std::optional<Merge> merge) {
  Chain chain;
  do {
    // Read before Down, while the model stands between the merge and its fall; the second call of
    // MarkedCell below sees the cell after the fall.
    const int score = game().Score();
    const int best = game().MaxScore();
    const int mark_at_merge = MarkedCell();
    Fall fall = game().Down();
    chain.push_back({std::move(merge), score, best, mark_at_merge, MarkedCell(), std::move(fall),
                     game().Map()});
    // A moved-from optional still counts as filled, so the loop can only end because a new value
    // is assigned here.
    merge = game().AutoDelete();
  } while (merge);
  return chain;
}

// The chain is taken by value so that it lives in the coroutine's frame. PlayMerge refers to its
// steps across several waits.
Step NumberScreen::PlayChain(Chain chain) {
  for (const ChainStep& step : chain) {
    if (step.merge) co_await PlayMerge(step);
    OnFalling(step.mark_at_rest);
    co_await board_->PlayFall(step.fall, step.board);
    if (style_.fall_rest > 0) co_await Wait(style_.fall_rest);
  }
}

Step NumberScreen::PlayMerge(const ChainStep& step) {
  const Merge& merge = *step.merge;
  // The old count sets the pitch, so the first merge sounds at 1 and the third at 1.12. After this
  // line combo_ includes the present merge.
  const float pitch = 1 + kPitchPerCombo * static_cast<float>(combo_++);
  PlaySfx(style_.merge_sound, std::min(pitch, kHighestPitch));
  // The figures come from the snapshot, as the model already holds the score of the whole chain.
  RefreshScore(step.score, step.best);
  if (merge.is_new_record) PlayNewNumber(merge.number);
  co_await board_->PlayWave(merge, style_.wave_step);
  if (style_.wave_rest > 0) co_await Wait(style_.wave_rest);
  board_->ShowGrown(merge.kept, merge.number);
  if (combo_ >= kSmallestCombo) PlayDoubleAni();
  OnMerged(combo_, step.mark_at_merge);
}

void NumberScreen::RefreshScore(int score, int best) {
  score_->setNum(score);
  best_->SetText("Best " + GroupDigits(best));
}

void NumberScreen::PlayDoubleAni() {
  // An earlier badge may still be up when the next merge lands, or may have destroyed itself, so
  // the handle is tested first.
  if (combo_badge_) combo_badge_->Destroy();
  Box& badge = effects_->Add<Box>({.name = "Combo", .at = combo_position_}, ui::kHint, kRound,
                                  Layout::Row(16, {44, 8}));
  badge.SetOutline(ui::kInk, 8);
  badge.SetRotation(-4);
  badge.Add<Label>("COMBO", ui::OnPaper(ui::kQuestion).OneLine());
  badge.Add<Label>(style_.combo_prefix + std::to_string(combo_),
                   ui::OnPaper(ui::kTitle).WithSize(100).OneLine());
  PlayShine(badge, kRound);
  badge.NewSequence()
      .Append(badge.ScaleTo(1, style_.combo_grow_seconds).From(0.5f).Eased(Ease::kOutBack))
      .Wait(kComboStaySeconds)
      .Call([&badge] { badge.Destroy(); });
  combo_badge_ = &badge;
}

/// Over the header, where it hides nothing of the merge that it celebrates.
void NumberScreen::PlayNewNumber(int number) {
  Box& banner =
      header_.Add<Box>({.name = "NewNumber", .width = kFill, .height = kFill, .overlay = true},
                       ui::kPaper, ui::kButtonRadius, Layout::Row(ui::kGap));
  banner.Add<Emoji>("🎉", 88);
  banner.Add<Label>("New highest number!", ui::OnPaper(ui::kButtonText).OneLine());
  banner.Add<NumberBlock>(style_.blocks, number, Vec2{144, 124});
  // Starting at full width and no height, the banner unfolds vertically.
  banner.NewSequence()
      .Append(banner.ScaleTo(1, style_.banner_grow_seconds).From(Vec2{1, 0}))
      .Wait(style_.banner_stay_seconds)
      .Call([&banner] { banner.Destroy(); });
  PlaySfx("sound_eff_newNum");
}

// Expects the prop mode to be closed. ClosePropMode resets just the button of chosen_prop_, so
// another one chosen before would keep its highlight.
void NumberScreen::OpenPropMode(Prop prop) {
  chosen_prop_ = prop;
  prop_buttons_[prop]->SetFill(ui::kHint);
  figures_->SetActive(false);
  prop_hint_->SetText(HintFor(prop));
  prop_hint_->SetActive(true);
  prop_hint_->FadeTo(0.5f, 1).From(1).Loops(kForever, Loop::kYoyo);
  board_->PlayChooseAllEffic();
  hub_.events.DoUseProps.Emit(/*is_del=*/false);
  OnPropChosen(prop);
}

void NumberScreen::ClosePropMode() {
  // RefreshMap and OnClickReturn close the mode without asking whether it is open, so a second
  // close must do nothing and emit no event.
  if (chosen_prop_ == Prop::kNone) return;
  prop_buttons_[std::exchange(chosen_prop_, Prop::kNone)]->SetFill(ui::kPaper);
  figures_->SetActive(true);
  // The fade loops forever and has to be stopped by hand; the next opening starts it again from 1.
  prop_hint_->KillTweens();
  prop_hint_->SetActive(false);
  board_->StopChooseAllEffic();
  hub_.events.DoUseProps.Emit(/*is_del=*/true);
  OnPropChosen(Prop::kNone);
}

void NumberScreen::SetPropsLive(bool live) {
  for (const auto& [prop, button] : prop_buttons_) button->SetEnabled(live);
}

void NumberScreen::DimHeader(bool dimmed) {
  header_.SetOpacity(dimmed ? kDimmed : 1);
  header_.SetInteractable(!dimmed);
}

}  // namespace nook::hub
