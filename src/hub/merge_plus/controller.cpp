/*
 * Runs the Merge Plus screen: the model settles a move, then steps play it on the board. A tapped
 * block or a dropped life number ends in PlayMove, with UseProp when a prop is chosen and
 * MoveBloodToMap otherwise. Chains and spent hearts are worked out as lists first and shown one by
 * one. Meanwhile the life bar lags behind the model, and OnMerged lets it catch up a block at a
 * time. The idle tip depends on tip_armed_ and idle_seconds_, which dragging, dialogs and prop
 * clicks also affect.
 */
#include "hub/merge_plus/controller.h"

#include "hub/dialogs/dialog_manager.h"
#include "hub/merge_plus/life_bar.h"
#include "hub/widgets/flourishes.h"
#include "ui/ui.h"

namespace nook::hub {
namespace {

/// The distance between the centres of neighbouring blocks.
constexpr float kPitch = 188;
constexpr float kTrayPadding = 22;
// With five columns this is 5 * 188 + 2 * 22 = 984, the same as the width of LifeBar::kSize, so
// the tray and the bar line up.
constexpr float kTraySide = NumberBoard::kColumns * kPitch + 2 * kTrayPadding;
constexpr float kIdleSecondsBeforeTip = 30;
/// The guide leaves these cells in the light.
constexpr int kGuideCells[] = {11, 12, 13};

/// Props drop from this far above the middle of the board, at about this speed.
constexpr float kPropHeight = 1200;
constexpr float kPropSpeed = 1370;
constexpr float kPropSize = 250;
constexpr Vec2 kHammerReach{130, -30};
constexpr float kAfterPropSeconds = 0.5f;
// Indexed by the value of Prop, so the order must follow that enum.
constexpr const char* kPropSounds[] = {"", "sound_eff_item_bomb", "sound_eff_item_hammer",
                                       "sound_eff_item_star"};

/// The tip for a player who has sat for a while over the last life number.
class G1Dialog : public HubDialog {
 public:
  G1Dialog(const char* emoji, Action on_bomb, Action on_close)
      : HubDialog(emoji, "Stuck?", "A bomb clears a block without using up your last number.") {
    AddClosingIcon("Close", "close", std::move(on_close));
    const std::string price = GemsText(Game1DataLoader::PriceOf(Prop::kBomb));
    AddClosingButton("Use a bomb · " + price, std::move(on_bomb)).SetName("UseBomb");
  }
};

}  // namespace

// The model is a member and is built after the NumberScreen base, so the base constructor must not
// reach for game().
Game1Manager::Game1Manager(Hub& hub)
    : NumberScreen(hub, {.blocks = NumberBlock::Kind::kMergePlus,
                         .merge_sound = "sound_eff_clear_1",
                         .combo_prefix = "",
                         .wave_step = 0.1f,
                         .wave_rest = 0.1f,
                         .fall_rest = 0.2f,
                         .combo_grow_seconds = 0.2f,
                         .banner_grow_seconds = 0.1f,
                         .banner_stay_seconds = 1}),
      model_(hub) {
  for (const Prop prop : {Prop::kBomb, Prop::kHammer, Prop::kStar}) {
    AddPropButton(prop, Game1DataLoader::PriceOf(prop), [this, prop] { OnClickProp(prop); });
  }
  Node& stage = Add<FitBox>({.height = kFill}).AddColumn(ui::kMargin);
  Node& tray = stage.Add<ui::Tray>(Layout::Stack(kTrayPadding));
  tray.SetClips(true);
  auto& blocks = tray.Add<BlockBoard>(NumberBlock::Kind::kMergePlus, Game1DataLoader::kRows,
                                      NumberBoard::kColumns, Vec2{kPitch, kPitch});
  blocks.on_tap = [this](int cell) { OnClickBlock(cell); };

  guide_text_ = &tray.Add<ui::Card>({.width = kTraySide - 2 * kTrayPadding, .align = Align::kTop},
                                    Layout::Column(0, ui::kWideGap));
  guide_text_->Add<Label>("Tap the 1 to make it a 2.\nThree or more equal neighbors merge!",
                          ui::OnPaper(ui::kNote));

  life_bar_ = &stage.Add<LifeBar>();
  // LifeBar calls may_drag and on_drop without testing that they are set, so both must be in place
  // before a number can be touched.
  life_bar_->may_drag = [this] { return MayPlayLife(); };
  // A drag stops the idle count and the release lets it go on from where it was; idle_seconds_ is
  // not set back here.
  life_bar_->on_dragging = [this](bool dragging) { tip_armed_ = !dragging; };
  life_bar_->on_drop = [this](Vec2 world) { OnDropLife(world); };

  SetBoard(blocks, stage, {kTraySide / 2, kTraySide + ui::kGap});
  finger_ = &stage.Add<GuideFinger>({.at = Vec2{}});
  EachFrame([this](float seconds) { CountIdleTime(seconds); });
}

// Puts the whole screen in line with the model. ShowGuide runs even when the guide is over,
// because it also gives dimmed blocks their light and taps back.
void Game1Manager::RefreshMap() {
  NumberScreen::RefreshMap();
  life_bar_->InitLife(model_.BloodList());
  ShowGuide(model_.IsInGuide());
  tip_armed_ = true;
  idle_seconds_ = 0;
}

void Game1Manager::OnMerged(int /*combo*/, int heart) {
  // The model has earned the whole move's numbers already, in the order that the bar shows them.
  const std::vector<int>& lives = model_.BloodList();
  // The bar has no gaps, so its count is the index of the next number to show. With {3, 4, 1, 5,
  // 0} in the model and three blocks in the bar, slot 3 brings the 5. A full bar gives an index
  // past the end, which IsIndex turns away.
  const int slot = life_bar_->count();
  if (IsIndex(lives, slot) && lives[slot] != 0) life_bar_->AddNewLife(lives[slot]);
  if (heart != kNoCell && !heart_) OnRandomHeart(heart);
}

void Game1Manager::OnMoveEnded() {
  // MoveBloodToMap spends its own hearts, but UseProp does not, so a heart left by a prop's chain
  // is spent here as a continuation of the same move.
  if (model_.HeartIndex() != kNoCell) return ProlongMove(PlayHearts(SettleHearts()));
  if (model_.IsGameOver()) ShowGameOver();
}

void Game1Manager::OnPropChosen(Prop prop) {
  life_bar_->SetOpacity(prop == Prop::kNone ? 1 : kDimmed);
}

std::string Game1Manager::HintFor(Prop prop) const {
  if (prop == Prop::kBomb) return "Tap a block to blow it up";
  if (prop == Prop::kHammer) return "Tap a block to smash its row and column";
  return "Tap a block to clear all with its number";
}

void Game1Manager::OnContinue() {
  // FillLife also saves, which stores the run again after MoveBloodToMap cleared it at game over.
  model_.FillLife(/*is_new_game=*/false);
  life_bar_->InitLife(model_.BloodList());
  tip_armed_ = true;
}

bool Game1Manager::TakesInput() const {
  return !IsPlaying() && !model_.IsGameOver() && !hub_.dialogs.IsShow();
}

bool Game1Manager::MayPlayLife() const { return TakesInput() && CurPropId() == Prop::kNone; }

void Game1Manager::OnClickBlock(int cell) {
  if (!TakesInput()) return;
  PlaySfx("sound_eff_click_1");
  // Read the prop before ClosePropMode, which ends the choice.
  const Prop prop = CurPropId();
  ClosePropMode();
  PlayMove(prop == Prop::kNone ? MoveBloodToMap(cell) : UseProp(prop, cell));
}

void Game1Manager::OnDropLife(Vec2 world) {
  const int cell = board().CellAt(world);
  if (cell == kNoCell) return;
  PlaySfx("sound_eff_click_1");
  // A drop does not pass through the tap handling of a block, so the blocks that ShowGuide makes
  // untouchable would not stop it. The cell is tested here instead.
  if (!model_.IsInGuide() || cell == Game1DataLoader::kGuideCell) PlayMove(MoveBloodToMap(cell));
}

void Game1Manager::OnClickProp(Prop prop) {
  tip_armed_ = true;
  if (IsPlaying()) return;
  if (!hub_.player.isFullGEM(Game1DataLoader::PriceOf(prop))) return hub_.dialogs.DisplayStore();
  // While a prop is chosen, a click on a prop button just ends the choice, even if the button is
  // for another prop.
  if (CurPropId() != Prop::kNone) return ClosePropMode();
  OpenPropMode(prop);
}

Step Game1Manager::MoveBloodToMap(int cell) {
  ShowGuide(false);
  // The move is carried out here, to its end: the flight and the chain only show it.
  const int number = model_.AddNumber(cell);
  // Looks for a group around the changed cell. In the guide, a 1 played on the centre makes a 2
  // that joins five others, and the six merge into a 3 there.
  const std::optional<Merge> merge = model_.Delete(cell);
  hub_.tasks.Add(kTaskNumbersPlayed, 1);
  // A cell brought down to 0 merges nothing but leaves a hole, so the chain still has to be
  // settled to fill it. Playing -2 on a 2 does this; playing 1 on a lone 2 gives 3 and an empty
  // chain.
  Chain chain = merge || number == 0 ? SettleChain(merge) : Chain{};
  // Hearts come before the test for game over, since a merge that a heart sets off can earn a
  // number and save a run whose bar was empty.
  std::vector<HeartStep> hearts = SettleHearts();
  if (model_.IsGameOver()) model_.ClearSavedGame();

  NumberBlock& target = *board().BlockAt(cell);
  // The flying block no longer belongs to the bar's queue, so each branch below has to get rid of
  // it.
  NumberBlock& life = life_bar_->PlayFirstOn(target);
  co_await Wait(LifeBar::kFlightSeconds);
  if (number > 0) {
    target.setNum(number);
    life.FadeOut(target.color());
  } else {
    board().PlayExplodeEffic({cell});
    life.Destroy();
  }
  co_await PlayChain(std::move(chain));
  co_await PlayHearts(std::move(hearts));
}

// Unlike a life number, a prop changes the model only after its flight has been shown.
Step Game1Manager::UseProp(Prop prop, int cell) {
  // The other pages can be visited while it flies, and gems can be spent there.
  co_await PlayUseProp(prop, cell);
  // The gems were checked on the click, but they may be gone by now. In that case the prop has
  // landed without effect and nothing is charged.
  if (!hub_.player.isFullGEM(Game1DataLoader::PriceOf(prop))) co_return;
  PlaySfx(kPropSounds[static_cast<int>(prop)]);
  board().PlayExplodeEffic(model_.Use(cell, prop));
  // A prop removes blocks without merging them, so the chain starts with no merge and goes
  // straight to filling the holes.
  Chain chain = SettleChain(std::nullopt);
  board().Shake(kAfterPropSeconds);
  co_await Wait(kAfterPropSeconds);
  co_await PlayChain(std::move(chain));
}

Step Game1Manager::PlayUseProp(Prop prop, int cell) {
  const Vec2 middle = StagePositionOf(Game1DataLoader::kGuideCell);
  // The fall starts level for the whole board, straight above the tapped cell, and y grows
  // downward.
  const Vec2 start = StagePositionOf(cell).WithY(middle.y - kPropHeight);
  Vec2 target = prop == Prop::kStar ? middle : StagePositionOf(cell);
  if (prop == Prop::kHammer) target += kHammerReach;

  Node& image = effects().Add<Emoji>({.name = "Prop", .at = start}, EmojiOf(prop), kPropSize);
  const Sequence flight = image.NewSequence();
  // The time follows the height alone. For a bomb on the middle row it is 1200 / 1370, about 0.88
  // seconds; two rows lower it is 1576 / 1370, about 1.15.
  flight.Append(image.MoveTo(target, (target.y - start.y) / kPropSpeed).Eased(Ease::kOutBounce));
  if (prop == Prop::kHammer) {
    flight.Wait(0.2f).Append(image.RotateTo(50, 0.2f)).Append(image.RotateTo(-40, 0.1f));
  } else if (prop == Prop::kStar) {
    flight.Wait(0.2f)
        .Append(image.ScaleTo(15, 0.5f).Eased(Ease::kInQuad))
        .Join(image.FadeTo(0, 0.5f));
  }
  // The image must outlast the sequence that moves it, so it is destroyed only after the wait.
  co_await flight;
  image.Destroy();
}

/// Shows the heart that a merge has left.
void Game1Manager::OnRandomHeart(int cell) {
  Node& heart =
      effects().Add<Emoji>({.name = "Heart", .at = StagePositionOf(cell)}, "💖", kPitch * 0.7f);
  heart.NewSequence()
      .Append(heart.ScaleTo(1.1f, 0.5f).From(0.2f))
      .Append(heart.ScaleTo(1, 0.3f))
      .Call([&heart] { Throb(heart, 1.1f, 0.5f); });
  heart_ = &heart;
}

std::vector<Game1Manager::HeartStep> Game1Manager::SettleHearts() {
  std::vector<HeartStep> hearts;
  // UseHeart clears the heart, but the merges in the chain that follows may leave a new one, so
  // this goes round until none is left.
  while (model_.HeartIndex() != kNoCell) {
    HeartStep& heart = hearts.emplace_back();
    heart.cell = model_.UseHeart();
    // Read the raised number before SettleChain, which changes the board again. If a 1 beside two
    // connected 2s is raised, this keeps the 2, while the cell may hold a 3 a moment later.
    heart.number = model_.Map().GetNumber(heart.cell);
    if (std::optional<Merge> merge = model_.AutoDelete()) heart.chain = SettleChain(merge);
  }
  return hearts;
}

// The list is taken by value because this coroutine must own it across its waits. Playing one
// chain can already show the heart for the next entry; otherwise the heart is made on the spot.
Step Game1Manager::PlayHearts(std::vector<HeartStep> hearts) {
  for (HeartStep& heart : hearts) {
    if (!heart_) OnRandomHeart(heart.cell);
    // The heart may still be growing or throbbing, so it is stopped and set to its plain size
    // before the jump.
    heart_->KillTweens();
    heart_->SetScale(1);
    co_await heart_->JumpTo(StagePositionOf(heart.cell), kPitch, 0.5f);
    heart_->Destroy();

    NumberBlock& raised = *board().BlockAt(heart.cell);
    raised.setNum(heart.number);
    PlaySfx("sound_eff_click_1");
    auto& echo = effects().Add<NumberBlock>(Place{.at = StagePositionOf(heart.cell)},
                                            NumberBlock::Kind::kMergePlus, 1, board().block_size());
    co_await echo.FadeOut(raised.color());
    co_await PlayChain(std::move(heart.chain));
  }
}

Vec2 Game1Manager::StagePositionOf(int cell) const {
  // Board positions begin inside the tray's padding, so 22 is added on both axes to get stage
  // positions.
  return board().CentreOf(cell) + Vec2{kTrayPadding, kTrayPadding};
}

void Game1Manager::ShowGuide(bool shown) {
  DimHeader(shown);
  guide_text_->SetActive(shown);
  for (int cell = 0; cell < model_.Map().size(); ++cell) {
    NumberBlock* block = board().BlockAt(cell);
    if (block == nullptr) continue;
    const bool masked = shown && !Has(kGuideCells, cell);
    block->SetOpacity(masked ? kDimmed : 1);
    block->SetInteractable(!masked);
  }
  if (shown) {
    finger_->PointAt(StagePositionOf(Game1DataLoader::kGuideCell) + GuideFinger::kOffset);
  } else {
    finger_->Stop();
  }
}

void Game1Manager::CountIdleTime(float seconds) {
  // Numbers stand at the front of the list, so an empty second slot means that at most one is
  // left: time counts for {3, 0, 0, 0, 0} but not for {3, 1, 0, 0, 0}.
  if (!tip_armed_ || model_.BloodList()[1] != 0) return;
  idle_seconds_ += seconds;
  // A tip that is due waits until its bomb could be chosen.
  if (idle_seconds_ < kIdleSecondsBeforeTip || !MayPlayLife()) return;
  idle_seconds_ = 0;
  ShowTip();
}

void Game1Manager::ShowTip() {
  tip_armed_ = false;
  const Action choose_bomb = [this] {
    OnClickProp(Prop::kBomb);
    // OnClickProp has just armed the tip again. Disarm it, so that a player who took the advice is
    // not given it once more while choosing a block.
    tip_armed_ = false;
  };
  hub_.dialogs.show<G1Dialog>(DialogManager::BackKey::kCloses, EmojiOf(Prop::kBomb), choose_bomb,
                              [this] { tip_armed_ = true; });
}

}  // namespace nook::hub
