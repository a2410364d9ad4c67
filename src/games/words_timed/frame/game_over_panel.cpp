/*
 * Shows how a level ended, with its buttons for going on. The panel starts empty and is filled by
 * one call of either ShowTryAgain or ShowWin. Both add the content and the flattened buttons, then
 * pop the content in; a loss raises the buttons at once, while a win first runs a timed sequence
 * of stars and bonus. ShowWin stores the reward, which that sequence and the video reward read
 * later.
 */
#include "games/words_timed/frame/game_over_panel.h"

#include "core/ads/ads_manager.h"
#include "core/catalogue/game_creator_controller.h"
#include "core/economy/wallet.h"
#include "core/kits/timers.h"
#include "core/settings/static_datas.h"
#include "engine/widgets/effects.h"
#include "ui/ui.h"

namespace nook::words_timed {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kPopSeconds = 0.2f;
constexpr float kStarInterval = 0.5f;
constexpr float kRiseSeconds = 0.5f;

/// Leaves the top bar with its counters in view.
constexpr Insets kPadding{ui::kMargin, ui::kMargin + ui::kIconButtonSize, ui::kMargin, 40};
constexpr float kPictureSide = 260;
constexpr TextStyle kVerdictText = ui::OnPaper(ui::kTitle).WithSize(88);

/// An icon and a text on a pale plate.
Label& AddFact(Node& row, std::string name, std::string icon, Color icon_color, std::string text) {
  auto& plate = row.Add<Box>({.name = std::move(name), .width = kFill, .height = 132}, ui::kMist,
                             ui::kButtonRadius, Layout::Row(16, {ui::kGap, 0}));
  plate.Add<Icon>(std::move(icon), 60, icon_color);
  return plate.Add<Label>(std::move(text), ui::OnPaper(ui::kButtonText).OneLine());
}

}  // namespace

// The content takes the spare height, which leaves the buttons at the bottom.
GameOverPanel::GameOverPanel(int level)
    : Node(Layout::Column(ui::kGap, kPadding)),
      level_(level),
      content_(AddColumn(ui::kMargin, {.height = kFill})),
      buttons_(AddColumn(ui::kGap)) {
  SetName("GameOverPanel");
  SetSize(kFill, kFill);
  SetModal();
  OnBack(GameCreatorController::OnMainMenuButtonClicked);
  FadeTo(1, kFadeSeconds).From(0);
}

void GameOverPanel::ShowTryAgain(bool time_ran_out) {
  content_.Add<Emoji>({.align = Align::kCentre}, time_ran_out ? "⏰" : "🤔", kPictureSide);
  // Levels count from 0, so level 0 is shown as 1.
  auto& title = content_.Add<Label>(fmt::format("{} {}", Tr("Level"), level_ + 1), ui::kTitle);
  auto& card = content_.Add<ui::Card>();
  ui::GrowIn(card.Add<Label>({.name = "TryAgain"}, Tr("Try Again"), kVerdictText), 0, kPopSeconds);
  card.Add<Label>(Tr(time_ran_out ? "The time ran out." : "That was not quite right."),
                  ui::Soft(ui::kBody));
  // The empty action means that there is no next level to offer, so Restart becomes the wide
  // button.
  BuildButtons({});
  PopIn(title);
  DisplayGameOverButtons();
}

void GameOverPanel::ShowWin(const GameReward& reward, float time_taken, Action next) {
  // Kept as a copy because the win sequence and the video callback read it after this call has
  // returned.
  reward_ = reward;
  auto& stars = content_.Add<ui::Stars>();
  auto& title = content_.Add<Label>(fmt::format("{} {}", Tr("Level"), level_ + 1), ui::kTitle);
  auto& card = content_.Add<ui::Card>(Layout::Column(ui::kWideGap, ui::kMargin));
  auto& praise = card.Add<Label>({.name = "CompleteText"}, Tr(reward_.rewardText), kVerdictText);

  Node& facts = card.AddRow(ui::kGap);
  // Rounded up, so that a time just too slow for a star does not read as the limit itself.
  AddFact(facts, "TimeTaken", "timer", ui::kBrand, MinutesAndSeconds(std::ceil(time_taken)));
  if (reward_.totalNumberOfHints > 0) BuildBonus(facts);
  // Has to follow BuildBonus: it flattens every line in buttons_, including the one for doubling
  // the reward.
  BuildButtons(std::move(next));
  PopIn(title);
  Run(DisplayGameWinScreen(&stars, &praise));
}

void GameOverPanel::BuildBonus(Node& facts) {
  bonus_text_ = &AddFact(facts, "HintBG", "lightbulb", ui::kHint.Darker(0.2f),
                         fmt::format("{} = {}", Tr("Hint"), reward_.totalNumberOfHints));
  // AddFact returns the label, so its parent is the plate. It stays hidden until
  // DisplayRewardedHints grows it.
  bonus_text_->parent()->SetScale(0);
  buttons_.Add<ui::Button>(
      {.name = "DoubleReward"}, Tr("Double the reward"), [this] { OnWatchVideoReward(); },
      ui::kHint, "smart_display");
}

void GameOverPanel::BuildButtons(Action next) {
  const auto restart = [this] { engine().scenes().Reload(); };
  Node& row = buttons_.AddRow(ui::kGap);
  row.Add<ui::IconButton>({.name = "MainMenuButton"}, "home",
                          GameCreatorController::OnMainMenuButtonClicked, ui::kPaper);
  // Tested before the action is moved into the Next button. With a next level, Restart shrinks to
  // an icon.
  if (next) {
    row.Add<ui::IconButton>({.name = "RestartButton"}, "replay", restart, ui::kPaper);
    row.Add<ui::Button>({.name = "NextButton", .width = kFill}, Tr("Next"), std::move(next));
  } else {
    row.Add<ui::Button>({.name = "RestartButton", .width = kFill}, Tr("Restart"), restart,
                        ui::kAction, "replay");
  }
  // Each line gets full width and no height, so that DisplayGameOverButtons can make it rise. A
  // line added after this would not be flattened.
  for (Node* line : buttons_.children()) line->SetScale({1, 0});
}

void GameOverPanel::PopIn(Label& title) {
  // Hides the content until the tween brings it to full size.
  content_.SetScale(0);
  StaticDatas::TweenScale(content_, title, {1, 1}, Ease::kOutBack);
}

// Runs over several frames, so the widgets come as pointers to nodes that the content holds. With
// three stars they light after 0.5, 1 and 1.5 seconds, and the bonus and buttons follow at 2.
Step GameOverPanel::DisplayGameWinScreen(ui::Stars* stars, Label* praise) {
  ui::GrowIn(*praise, 0, kPopSeconds);
  co_await Wait(kStarInterval);
  PlayConfetti(*this, stars->WorldPosition());
  for (int star = 0; star < reward_.totalNumberOfStars; ++star) {
    stars->Light(star);
    PlaySound("Win");
    co_await Wait(kStarInterval);
  }
  DisplayRewardedHints();
  DisplayGameOverButtons();
}

void GameOverPanel::DisplayRewardedHints() {
  // Without hints ShowWin builds no bonus plate, so there is nothing to grow.
  if (reward_.totalNumberOfHints <= 0) return;
  ui::GrowIn(*bonus_text_->parent(), 0, kPopSeconds);
  PlaySound("Win");
}

void GameOverPanel::DisplayGameOverButtons() {
  for (Node* line : buttons_.children()) line->ScaleTo(1, kRiseSeconds).Eased(Ease::kOutBack);
}

void GameOverPanel::OnWatchVideoReward() {
  // The hints are added in the callback, not on the tap. The amount it passes is ignored, as the
  // level's own reward is what gets doubled.
  AdsManager::Instance().ShowRewardBasedVideo(
      *this, [this](int /*amount*/) { OnVideoRewardCompleted(); }, VideoRewardType::HINTS);
}

void GameOverPanel::OnVideoRewardCompleted() {
  // Adds just the second share: for a reward of 2 it adds 2 more, and the plate then reads 4.
  Wallet::AddHints(reward_.totalNumberOfHints);
  bonus_text_->SetText(fmt::format(" {} = {}", Tr("Hint"), 2 * reward_.totalNumberOfHints));
  ui::Pulse(*bonus_text_->parent());
}

}  // namespace nook::words_timed
