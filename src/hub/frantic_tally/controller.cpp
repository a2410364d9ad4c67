#include "hub/frantic_tally/controller.h"

#include "engine/graphics/canvas.h"
#include "engine/widgets/effects.h"
#include "hub/dialogs/dialog_manager.h"
#include "hub/frantic_tally/launcher.h"
#include "hub/widgets/flourishes.h"
#include "ui/ui.h"

namespace nook::hub {
namespace {

using Model = G2BoardGenerator;

// In board units and seconds.
constexpr float kSlideSpeed = 10;
constexpr float kLaunchPush = 50;
constexpr float kMergePush = 100;
constexpr float kPushSeconds = 0.1f;
constexpr float kLaunchSeconds = 0.3f;
constexpr float kAfterPropSeconds = 0.3f;

// In canvas units, from the top left corner of the tray.
constexpr Vec2 kPitch{188, 154};
constexpr Vec2 kBoardSize = kPitch * Vec2{NumberBoard::kColumns, Model::kRows};
constexpr Vec2 kBoardOrigin{22, 46};
constexpr float kCanvasPerBoardUnit = kPitch.y / Model::kCellSize;
constexpr float kEndLineY =
    kBoardOrigin.y + kBoardSize.y + Model::kEndLineGap * kCanvasPerBoardUnit;
constexpr float kLauncherY = kEndLineY + 16 + kPitch.y / 2;
constexpr Vec2 kTraySize{kBoardSize.x + 2 * kBoardOrigin.x, kLauncherY + kPitch.y / 2 + 22};
constexpr float kMessageY = 720;

/// The guide's launches. The last one goes where the player aims.
struct GuideStep {
  const char* text;
  int column;
};
constexpr GuideStep kGuide[] = {{"Tap to Start", 2},
                                {"Tap the screen again and compose more numbers", 2},
                                {"Tap this column to launch the squares", 3},
                                {"Drag the Life bar can change the launch position!", 4}};

constexpr char kRules[] =
    "Tap a column to launch the square. Equal neighbours merge and grow. Keep them all above the "
    "red line!";

/// For combos of three, four, and five or more.
constexpr const char* kGreetings[] = {"Great", "Nice", "Awesome"};
constexpr int kSmallestGreetedCombo = 3;

float ColumnX(int column) {
  return kBoardOrigin.x + (static_cast<float>(column) + 0.5f) * kPitch.x;
}

/// A slab that hangs from the top of the tray down to the board, striped along its foot.
void DrawCeiling(Canvas& canvas, Rect bounds, float foot) {
  constexpr float kBand = 22;
  constexpr float kStripe = 36;
  const Rect slab{0, 0, bounds.width, std::max(foot, 2 * ui::kCardRadius)};
  canvas.PushClip({0, 0, bounds.width, foot});
  canvas.FillRoundedRect(slab, {ui::kCardRadius, ui::kCardRadius, 0, 0},
                         Color::Hex(0x0B0730, 0.85f));
  canvas.PopClip();
  for (float x = kBoardOrigin.x + 20; x + kStripe < bounds.width - kBoardOrigin.x;
       x += 2 * kStripe) {
    const Vec2 stripe[] = {{x + kBand / 2, foot - kBand},
                           {x + kStripe + kBand / 2, foot - kBand},
                           {x + kStripe - kBand / 2, foot},
                           {x - kBand / 2, foot}};
    canvas.FillPolygon(stripe, ui::kHint.WithAlpha(0.85f));
  }
}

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
                         .banner_stay_seconds = 0.5f}),
      model_(hub) {
  for (const Prop prop : {Prop::kBomb, Prop::kHammer, Prop::kStar}) {
    AddPropButton(prop, 0, [this, prop] { OnClickProp(prop); });
  }
  Node& stage = Add<FitBox>({.height = kFill}).Add({.width = kTraySize.x, .height = kTraySize.y});
  Node& tray = stage.Add<ui::Tray>({.width = kFill, .height = kFill}, Layout::Stack());
  tray.SetClips(true);
  BuildField(tray);

  slider_ = &tray.Add({.width = kFill, .height = kFill});
  auto& blocks = slider_->Add<BlockBoard>({.at = kBoardOrigin + kBoardSize / 2},
                                          NumberBlock::Kind::kFranticTally, Model::kRows,
                                          NumberBoard::kColumns, kPitch);
  coin_ = &blocks.Add<Emoji>({.name = "Coin", .at = Vec2{}}, "🪙", 96);
  coin_->SendToBack();

  launcher_ =
      &tray.Add<Launcher>({.at = Vec2{kTraySize.x / 2, kLauncherY}}, kPitch, blocks.block_size());
  launcher_->may_aim = [this] { return !IsHeld() && !IsPlaying(); };
  launcher_->on_aim = [this](int column) { LightUpColumn(column); };
  launcher_->on_launch = [this](int column) { OnClickBox(column); };
  slider_->BringToFront();

  hint_card_ =
      &stage.Add<ui::Card>({.name = "Hint", .width = 820, .at = Vec2{kTraySize.x / 2, kMessageY}},
                           Layout::Column(12, 40));
  hint_ = &hint_card_->Add<Label>("", ui::OnPaper(ui::kButtonText));
  hint_card_->Add<Label>({.name = "Rules"}, kRules, ui::Soft(ui::kCaption));
  Throb(*hint_, 0.95f, 1);

  SetBoard(blocks, stage, {kTraySize.x / 2, kEndLineY - 0.65f * kPitch.y});
  finger_ = &stage.Add<GuideFinger>({.at = Vec2{}});
  EachFrame([this](float seconds) { DownMap(seconds); });
}

/// What stands still: the lanes with their lights, the end line, and the area that takes taps.
void Game2Manager::BuildField(Node& tray) {
  const float lane_height = kEndLineY - kBoardOrigin.y;
  for (int column = 0; column < NumberBoard::kColumns; ++column) {
    Node& lane = tray.Add<Box>({.name = fmt::format("Column{}", column),
                                .width = kPitch.x - 12,
                                .height = lane_height - 12,
                                .at = Vec2{ColumnX(column), kBoardOrigin.y + lane_height / 2}},
                               kWhite.WithAlpha(0.05f), ui::kTileRadius);
    Box& light =
        lane.Add<Box>({.width = kFill, .height = kFill}, kWhite.WithAlpha(0.04f), ui::kTileRadius);
    light.SetGradient(kWhite.WithAlpha(0.3f));
    lights_.push_back(&light);
  }
  tray.Add<Drawing>({.width = kFill, .height = kFill}, [this](Canvas& canvas, Rect bounds) {
    DrawCeiling(canvas, bounds, kBoardOrigin.y - 4 + slider_->offset().y);
  });
  tray.Add<Box>({.name = "EndLine",
                 .width = kBoardSize.x,
                 .height = 8,
                 .at = Vec2{kTraySize.x / 2, kEndLineY}},
                ui::kWrong, kRound);
  tray.SetTouchRole(TouchRole::kArea);
  tray.pointer().on_press = [this](const PointerEvent& event) { OnTouchMap(event.position); };
}

void Game2Manager::SetPaused(bool paused) {
  paused_ = paused;
  if (paused) return ShowHint("Paused. Tap the pause button to continue.");
  ShowGuide();
}

void Game2Manager::RefreshMap() {
  NumberScreen::RefreshMap();
  push_.Kill();
  started_ = false;
  paused_ = false;
  guide_step_ = 0;
  SetSlide(model_.slide());
  launcher_->ShowNext(model_.GetBlood());
  LightUpColumn(Launcher::kNoColumn);
  ShowCoin();
  ShowGuide();
}

void Game2Manager::OnMerged(int combo) {
  ShowGreetingMessage(combo);
  BackMap(kMergePush);
}

void Game2Manager::OnFalling() {
  if (model_.CoinIndex() != kNoCell) coin_->MoveTo(board().CentreOf(model_.CoinIndex()), 0.3f);
}

void Game2Manager::OnMoveEnded() { ShowGuide(); }

void Game2Manager::OnPropChosen(Prop prop) {
  launcher_->SetOpacity(prop == Prop::kNone ? 1 : 0.25f);
}

std::string Game2Manager::HintFor(Prop prop) const {
  if (prop == Prop::kBomb) return "Tap a square to blow it up";
  if (prop == Prop::kHammer) return "Tap a row to smash it and the two above";
  return "Tap a square to clear all with its number";
}

/// Clears the rows at the end line and sends the board back to the top.
void Game2Manager::OnContinue() {
  if (const int cell = model_.SquareAtEndLine(); cell != kNoCell) {
    board().PlayExplodeEffic(model_.Use(cell, Prop::kHammer));
    PlayMove(PlayChain(std::nullopt));
  }
  BackMap(Model::kBoardHeight);
  started_ = true;
}

bool Game2Manager::IsHeld() const {
  return paused_ || CurPropId() != Prop::kNone || hub_.dialogs.IsShow();
}

void Game2Manager::OnTouchMap(Vec2 world) {
  if (CurPropId() != Prop::kNone) {
    const int cell = board().CellAt(world);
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
  started_ = true;
  if (!model_.IsFinishGuide()) column = FollowGuide(column);
  const int number = model_.GetBlood();
  const int cell = model_.AddBock(column);
  if (cell != kNoCell) PlayMove(Launch(cell, number));
}

/// Takes the guide one step on, and gives the column that the launch really goes up.
int Game2Manager::FollowGuide(int column) {
  const int step = guide_step_++;
  if (guide_step_ < Count(kGuide)) return kGuide[step].column;
  model_.FinishGuide();
  return column;
}

void Game2Manager::OnClickProp(Prop prop) {
  if (IsPlaying() || !started_ || paused_) return;
  if (CurPropId() != Prop::kNone) return ClosePropMode();
  OpenPropMode(prop);
}

Step Game2Manager::Launch(int cell, int number) {
  const int column = NumberBoard::GetCol(cell);
  ShowHint("");
  finger_->Stop();
  LightUpColumn(column);
  PlaySfx("sound_eff_click_1");
  launcher_->ShowNext(model_.GetBlood());

  NumberBlock& block = board().CreateBlock(number, cell);
  const Vec2 start = board().ToLocal(launcher_->ToWorld(launcher_->CentreOf(column)));
  co_await block.MoveTo(board().CentreOf(cell), kLaunchSeconds).From(start).Eased(Ease::kLinear);
  block.ScaleTo(1, 0.2f).From(Vec2{1.1f, 0.8f}).Eased(Ease::kOutBack);
  BackMap(kLaunchPush);
  LightUpColumn(Launcher::kNoColumn);

  const std::optional<Merge> merge = model_.Delete(cell);
  if (model_.TakeCoin(cell)) {
    PlaySparks(effects(), coin_->WorldPosition(), ui::kHint);
    ShowCoin();
  }
  hub_.tasks.Add(kTaskNumbersPlayed, 1);
  if (merge) co_await PlayChainAndRollCoin(merge);
}

Step Game2Manager::UseProp(Prop prop, int cell) {
  PlaySfx("sound_eff_click_1");
  board().PlayExplodeEffic(model_.Use(cell, prop));
  co_await board().Shake(kAfterPropSeconds);
  co_await PlayChainAndRollCoin(std::nullopt);
}

Step Game2Manager::PlayChainAndRollCoin(std::optional<Merge> merge) {
  co_await PlayChain(merge);
  if (model_.CoinIndex() != kNoCell) co_return;
  model_.RandomCoinPosition();
  ShowCoin();
}

void Game2Manager::DownMap(float seconds) {
  if (!started_ || IsHeld() || push_.running() || !model_.IsFinishGuide()) return;
  SetSlide(model_.slide() + kSlideSpeed * seconds);
  if (!IsPlaying() && model_.HasReachedEnd()) ShowGameOver();
}

void Game2Manager::BackMap(float distance) {
  push_goal_ = std::max(0.0f, (push_.running() ? push_goal_ : model_.slide()) - distance);
  push_.Kill();
  push_ = Animate(model_.slide(), push_goal_, kPushSeconds, [this](float now) { SetSlide(now); });
}

void Game2Manager::SetSlide(float distance) {
  model_.SetSlide(distance);
  slider_->SetOffset({0, model_.slide() * kCanvasPerBoardUnit});
}

void Game2Manager::LightUpColumn(int column) {
  for (int each = 0; each < Count(lights_); ++each) lights_[each]->SetActive(each == column);
}

void Game2Manager::ShowCoin() {
  coin_->KillTweens();
  coin_->SetActive(model_.CoinIndex() != kNoCell);
  if (!coin_->active()) return;
  coin_->SetPosition(board().CentreOf(model_.CoinIndex()));
  ui::GrowIn(*coin_);
}

void Game2Manager::ShowGreetingMessage(int combo) {
  if (combo < kSmallestGreetedCombo) return;
  const char* text = kGreetings[std::min(combo - kSmallestGreetedCombo, Count(kGreetings) - 1)];
  if (Node* earlier = effects().Find("Greeting")) earlier->Destroy();
  Node& greeting = effects().Add<Box>(
      {.name = "Greeting", .at = Vec2{kTraySize.x / 2, kEndLineY - 1.7f * kPitch.y}}, ui::kRight,
      kRound, Layout::Stack({56, 8}));
  greeting.Add<Label>(text, ui::OnPaper(ui::kTitle).WithSize(96).OneLine());
  greeting.NewSequence()
      .Append(greeting.ScaleTo(1, 0.3f).From(Vec2{0, 1}).Eased(Ease::kOutBack))
      .Append(greeting.ScaleTo(Vec2{0, 1}, 0.7f).Eased(Ease::kInBack))
      .Call([&greeting] { greeting.Destroy(); });
}

/// The rules stand under the hint until the run has started.
void Game2Manager::ShowHint(std::string text) {
  hint_card_->SetActive(!text.empty());
  hint_card_->Find("Rules")->SetActive(!started_ && !paused_);
  hint_->SetText(std::move(text));
}

void Game2Manager::ShowGuide() {
  if (paused_) return;
  if (model_.IsFinishGuide()) {
    finger_->Stop();
    return ShowHint(started_ ? "" : kGuide[0].text);
  }
  const GuideStep& step = kGuide[guide_step_];
  const bool shows_launcher = guide_step_ + 1 == Count(kGuide);
  ShowHint(step.text);
  finger_->PointAt({ColumnX(step.column), shows_launcher ? kLauncherY : kEndLineY - kPitch.y},
                   0.3f);
}

}  // namespace nook::hub
