/*
 * Plays a game in which numbered squares are launched up columns and merge while the board creeps
 * down to an end line. The model settles a move before the coroutines first wait; they then show
 * what happened, so the model can be ahead of the picture while a move is playing. Taps arrive
 * through the field or the launcher and end in OnClickBox or UseProp. Meanwhile DownMap lowers the
 * board frame by frame, and BackMap pushes it up again after launches and merges.
 */
#include "hub/frantic_tally/controller.h"

#include "engine/widgets/effects.h"
#include "hub/dialogs/dialog_manager.h"
#include "hub/frantic_tally/field.h"
#include "hub/frantic_tally/launcher.h"
#include "hub/widgets/flourishes.h"
#include "ui/ui.h"

namespace nook::hub {
namespace {

using Model = G2BoardGenerator;

// In board units and seconds.
constexpr float kSlideSpeed = 10;
// At ten units a second, a launch wins back five seconds of creep and a merge ten.
constexpr float kLaunchPush = 50;
constexpr float kMergePush = 100;
constexpr float kPushSeconds = 0.1f;
constexpr float kLaunchSeconds = 0.3f;
constexpr float kAfterPropSeconds = 0.3f;
constexpr float kCoinMoveSeconds = 0.3f;
constexpr float kFingerRiseSeconds = 0.3f;

// Where messages appear: in the middle column, this many rows above the end line.
constexpr int kMiddleColumn = NumberBoard::kColumns / 2;
constexpr float kCeilingRows = 6.7f;
constexpr float kHintRows = 2.7f;
constexpr float kGreetingRows = 1.7f;
constexpr float kFootRows = 0.65f;

/// The guide's launches. The last one goes where the player aims.
struct GuideStep {
  const char* text;
  int column;
};
// The first text also serves after the guide, as the invitation to start a run.
constexpr GuideStep kGuide[] = {{"Tap to Start", 2},
                                {"Tap the screen again and compose more numbers", 2},
                                {"Tap this column to launch the squares", 3},
                                {"Drag the Life bar can change the launch position!", 4}};

constexpr char kRules[] =
    "Tap a column to launch the square. Equal neighbors merge: 2 and 2 make 4. The board creeps "
    "down, and the game ends when a square touches the red line.";

/// For combos of three, four, and five or more.
constexpr const char* kGreetings[] = {"Great", "Nice", "Awesome"};
constexpr int kSmallestGreetedCombo = 3;

}  // namespace

Game2Manager::Game2Manager(Hub& hub)
    : NumberScreen(hub, {.blocks = NumberBlock::Kind::kFranticTally,
                         .merge_sound = "sound_eff_clear_2",
                         .combo_prefix = "x",
                         .wave_step = 0.3f,
                         .wave_rest = 0,
                         .fall_rest = 0,
                         .combo_grow_seconds = 0.3f,
                         .banner_grow_seconds = 0.5f,
                         .banner_stay_seconds = 0.5f,
                         .score_rolls_in = true}),
      model_(hub) {
  for (const Prop prop : {Prop::kBomb, Prop::kHammer, Prop::kStar}) {
    AddPropButton(prop, 0, [this, prop] { OnClickProp(prop); });
  }
  Node& stage = Add<FitBox>({.height = kFill}).Add();
  field_ = &stage.Add<Field>();
  field_->pointer().on_press = [this](const PointerEvent& event) { OnTouchMap(event.position); };
  coin_ = &field_->board().Add<Emoji>({.name = "Coin", .at = Vec2{}}, "🪙", 96);
  coin_->SendToBack();

  Launcher& launcher = field_->launcher();
  launcher.may_aim = [this] { return !IsHeld() && !IsPlaying(); };
  launcher.on_aim = [this](int column) { field_->LightUpColumn(column); };
  launcher.on_launch = [this](int column) { OnClickBox(column); };

  hint_card_ =
      &stage.Add<ui::Card>({.name = "Hint", .width = 860, .at = Vec2{}}, Layout::Column(12, 40));
  hint_ = &hint_card_->Add<Label>("", ui::OnPaper(ui::kButtonText));
  rules_ = &hint_card_->Add<Label>(kRules, ui::Soft(ui::kCaption));
  Throb(*hint_, 0.95f, 1);

  SetBoard(field_->board(), stage, field_->AboveEndLine(kMiddleColumn, kFootRows));
  finger_ = &stage.Add<GuideFinger>({.at = Vec2{}});
  EachFrame([this](float seconds) { DownMap(seconds); });
}

void Game2Manager::SetPaused(bool paused) {
  paused_ = paused;
  // Called with its old value, to set the prop buttons anew for the changed paused_.
  SetStarted(started_);
  if (paused) return ShowTxtTips("Paused. Tap the pause button to continue.");
  ShowGuide();
}

void Game2Manager::RefreshMap() {
  NumberScreen::RefreshMap();
  // A push still running would go on writing its own slide over the one restored below.
  push_.Kill();
  paused_ = false;
  SetStarted(false);
  guide_step_ = 0;
  SetSlide(model_.slide());
  field_->launcher().ShowNext(model_.GetBlood());
  field_->LightUpColumn(Launcher::kNoColumn);
  OnRandomCoin(model_.CoinIndex());
  ShowGuide();
}

void Game2Manager::OnMerged(int combo, int /*coin*/) {
  ShowGreetingMessage(combo);
  BackMap(kMergePush);
}

void Game2Manager::OnFalling(int coin) {
  if (coin == kNoCell || !coin_->active()) return;
  coin_->MoveTo(board().CentreOf(coin), kCoinMoveSeconds);
}

void Game2Manager::OnMoveEnded() { ShowGuide(); }

void Game2Manager::OnPropChosen(Prop prop) {
  field_->launcher().SetOpacity(prop == Prop::kNone ? 1 : kDimmed);
}

std::string Game2Manager::HintFor(Prop prop) const {
  if (prop == Prop::kBomb) return "Tap a square to blow it up";
  if (prop == Prop::kHammer) return "Tap a square to smash three rows upwards";
  return "Tap a square to clear all with its number";
}

/// Clears the rows at the end line and sends the board back to the top.
void Game2Manager::OnContinue() {
  if (const int cell = model_.SquareAtEndLine(); cell != kNoCell) {
    board().PlayExplodeEffic(model_.Use(cell, Prop::kHammer));
    PlayMove(PlayChain(SettleChain(std::nullopt)));
  }
  // A push of the whole board height, which BackMap stops at 0. While it runs, DownMap neither
  // lowers the board nor checks for the end.
  BackMap(Model::kBoardHeight);
  SetStarted(true);
}

void Game2Manager::SetStarted(bool started) {
  started_ = started;
  SetPropsLive(started_ && !paused_);
}

bool Game2Manager::IsHeld() const {
  // An open store counts as a dialog too, so the board waits for it.
  return paused_ || CurPropId() != Prop::kNone || hub_.dialogs.IsShow();
}

void Game2Manager::OnTouchMap(Vec2 world) {
  if (CurPropId() != Prop::kNone) {
    const int cell = board().CellAt(world);
    // A tap on an empty cell leaves the prop chosen.
    if (cell == kNoCell || board().BlockAt(cell) == nullptr) return;
    const Prop prop = CurPropId();
    ClosePropMode();
    return PlayMove(UseProp(prop, cell));
  }
  // The whole height of a lane counts, however far the board has slid.
  const int cell = board().CellAt(world.WithY(board().WorldPosition().y));
  if (cell != kNoCell) OnClickBox(NumberBoard::GetCol(cell));
}

void Game2Manager::OnClickBox(int column) {
  if (IsHeld() || IsPlaying()) return;
  SetStarted(true);
  if (!model_.IsFinishGuide()) column = FollowGuide(column);
  // Read before AddBock, after which GetBlood gives the number to launch next.
  const int number = model_.GetBlood();
  const int cell = model_.AddBock(column);
  if (cell != kNoCell) PlayMove(Launch(cell, number));
}

/// Takes the guide one step on, and gives the column that the launch really goes up.
int Game2Manager::FollowGuide(int column) {
  const int step = guide_step_++;
  // The first three launches go up columns 2, 2 and 3 wherever the tap was. On the fourth,
  // guide_step_ reaches 4, the guide is finished and the tapped column counts.
  if (guide_step_ < Count(kGuide)) return kGuide[step].column;
  model_.FinishGuide();
  return column;
}

void Game2Manager::OnClickProp(Prop prop) {
  if (IsPlaying() || !started_ || paused_) return;
  // With a prop chosen, a tap on any prop button cancels the choice; changing to another takes a
  // second tap.
  if (CurPropId() != Prop::kNone) return ClosePropMode();
  OpenPropMode(prop);
}

Step Game2Manager::Launch(int cell, int number) {
  const int column = NumberBoard::GetCol(cell);
  ShowTxtTips("");
  finger_->Stop();
  field_->LightUpColumn(column);
  PlaySfx("sound_eff_click_1");
  field_->launcher().ShowNext(model_.GetBlood());
  // The launch is carried out here, to its end: the flight and the chain only show it.
  const std::optional<Merge> merge = model_.Delete(cell);
  // Taken before the chain settles, which places a new coin only if the model has none.
  const bool took_coin = model_.TakeCoin(cell);
  hub_.tasks.Add(kTaskNumbersPlayed, 1);
  // Without a merge nothing settles, and a coin just taken is not replaced until a later merge or
  // prop.
  Chain chain = merge ? SettleChainAndRollCoin(merge) : Chain{};

  NumberBlock& block = board().CreateBlock(number, cell);
  // The block belongs to the board, which may have slid, so the slot is converted through world
  // coordinates. Both ends of the flight are then local to the board and move with it.
  const Vec2 start = board().ToLocal(field_->ToWorld(field_->SlotOf(column)));
  co_await block.MoveTo(board().CentreOf(cell), kLaunchSeconds).From(start).Eased(Ease::kLinear);
  block.ScaleTo(1, 0.2f).From(Vec2{1.1f, 0.8f}).Eased(Ease::kOutBack);
  BackMap(kLaunchPush);
  field_->LightUpColumn(Launcher::kNoColumn);
  if (took_coin) {
    PlaySparks(effects(), coin_->WorldPosition(), ui::kHint);
    OnRandomCoin(kNoCell);
  }
  if (merge) co_await PlayChainAndRollCoin(std::move(chain));
}

Step Game2Manager::UseProp(Prop prop, int cell) {
  PlaySfx("sound_eff_click_1");
  board().PlayExplodeEffic(model_.Use(cell, prop));
  Chain chain = SettleChainAndRollCoin(std::nullopt);
  co_await board().Shake(kAfterPropSeconds);
  co_await PlayChainAndRollCoin(std::move(chain));
}

NumberScreen::Chain Game2Manager::SettleChainAndRollCoin(std::optional<Merge> merge) {
  Chain chain = SettleChain(std::move(merge));
  // The model gets its new coin now, the picture in PlayChainAndRollCoin once the chain has been
  // played.
  if (model_.CoinIndex() == kNoCell) model_.RandomCoinPosition();
  return chain;
}

Step Game2Manager::PlayChainAndRollCoin(Chain chain) {
  co_await PlayChain(std::move(chain));
  // A coin still in sight was moved along by OnFalling and needs no new entrance.
  if (!coin_->active()) OnRandomCoin(model_.CoinIndex());
}

void Game2Manager::DownMap(float seconds) {
  // During a push the animation sets the slide, and creeping as well would make the two fight over
  // it.
  if (!started_ || IsHeld() || push_.running() || !model_.IsFinishGuide()) return;
  SetSlide(model_.slide() + kSlideSpeed * seconds);
  // The end waits until the move is over, as its merges may still push the board back.
  if (!IsPlaying() && model_.HasReachedEnd()) ShowGameOver();
}

void Game2Manager::BackMap(float distance) {
  // A push that comes during another builds on its goal, not on the slide reached so far: from
  // 200, a launch aims at 150, and a merge at 180 on the way then aims at 50, not 80.
  push_goal_ = std::max(0.0f, (push_.running() ? push_goal_ : model_.slide()) - distance);
  push_.Kill();
  push_ = Animate(model_.slide(), push_goal_, kPushSeconds, [this](float now) { SetSlide(now); });
}

void Game2Manager::SetSlide(float distance) {
  model_.SetSlide(distance);
  field_->SetSlide(model_.slide());
}

/// Shows the coin where the model has it, or hides it when there is none.
void Game2Manager::OnRandomCoin(int cell) {
  // A fall still in progress would carry the coin away from its new cell.
  coin_->KillTweens();
  coin_->SetActive(cell != kNoCell);
  if (!coin_->active()) return;
  coin_->SetPosition(board().CentreOf(cell));
  ui::GrowIn(*coin_);
}

void Game2Manager::ShowGreetingMessage(int combo) {
  if (combo < kSmallestGreetedCombo) return;
  // A combo of 4 gives index 1, and one of 7 gives 4, which is held at 2, the last text.
  const char* text = kGreetings[std::min(combo - kSmallestGreetedCombo, Count(kGreetings) - 1)];
  if (Node* earlier = effects().Find("Greeting")) earlier->Destroy();
  Node& greeting = effects().Add<Box>(
      {.name = "Greeting", .at = field_->AboveEndLine(kMiddleColumn, kGreetingRows)}, ui::kRight,
      kRound, Layout::Stack({56, 8}));
  greeting.Add<Label>(text, ui::OnPaper(ui::kTitle).WithSize(96).OneLine());
  greeting.NewSequence()
      .Append(greeting.ScaleTo(1, 0.3f).From(Vec2{0, 1}).Eased(Ease::kOutBack))
      .Append(greeting.ScaleTo(Vec2{0, 1}, 0.7f).Eased(Ease::kInBack))
      .Call([&greeting] { greeting.Destroy(); });
}

/// The rules stand under the hint while the board is empty.
void Game2Manager::ShowTxtTips(std::string text) {
  const bool is_empty = std::ranges::max(model_.Map().cells()) == 0;
  hint_card_->SetActive(!text.empty());
  hint_->SetText(std::move(text));
  rules_->SetActive(is_empty && !paused_);
  // An empty board leaves the middle free, and the guide keeps its hint there throughout.
  const bool has_room = is_empty || !model_.IsFinishGuide();
  hint_card_->SetPosition(field_->AboveEndLine(kMiddleColumn, has_room ? kHintRows : RowsAside()));
}

/// Where a hint leaves the squares of a run in sight: on the ceiling, once that has come down.
float Game2Manager::RowsAside() const {
  return model_.slide() >= Model::kCellSize ? kCeilingRows : kFootRows;
}

void Game2Manager::ShowGuide() {
  // A move that ends during a pause must not replace the pause message.
  if (paused_) return;
  if (model_.IsFinishGuide()) {
    finger_->Stop();
    return ShowTxtTips(started_ ? "" : kGuide[0].text);
  }
  // In range, because FollowGuide finishes the guide when guide_step_ reaches the count.
  const GuideStep& step = kGuide[guide_step_];
  const bool shows_launcher = guide_step_ + 1 == Count(kGuide);
  ShowTxtTips(step.text);
  finger_->PointAt(
      shows_launcher ? field_->SlotOf(step.column) : field_->AboveEndLine(step.column, 1),
      kFingerRiseSeconds);
}

}  // namespace nook::hub
