/*
 * Shows the result of a finished run and leads from it to the next scene. A scored run is counted
 * up by a coroutine that fills three lines in turn, then shows stars and rewards if the result
 * allows them, and brings the buttons last; a plain win or loss shows its stars and buttons at
 * once. The stored result decides which buttons appear. Each way out first prepares the level
 * state and then leaves through the loading overlay.
 */
#include "core/game_over/game_over_controller.h"

#include "core/catalogue/game_creator_controller.h"
#include "core/dialogs/loading_overlay.h"
#include "core/economy/video_reward.h"
#include "core/economy/wallet_bar.h"
#include "core/helpers/numbers.h"
#include "core/settings/navigation.h"
#include "core/settings/static_datas.h"
#include "engine/widgets/effects.h"
#include "ui/ui.h"

namespace nook {
namespace {

constexpr float kFirstBarSeconds = 0.3f;
constexpr float kBarSeconds = 0.35f;
constexpr float kSwell = 1.2f;
constexpr float kSwellSeconds = 1;
constexpr float kRewardSwellSeconds = 0.4f;
constexpr float kStarInterval = 0.3f;
constexpr float kButtonsDelay = 0.35f;
constexpr float kFadeSeconds = 0.5f;
constexpr int kAllStars = 3;
constexpr Color kDeepGold = Color::Hex(0xC99700);

}  // namespace

/// A caption and a figure over a bar.
class GameOverController::ScoreLine : public Node {
 public:
  ScoreLine(const std::string& caption, Color color) : Node(Layout::Column(8)) {
    Node& row = AddRow(ui::kGap, {.height = 84});
    row.Add<Label>({.width = kFill}, Tr(caption), ui::Left(ui::OnPaper(ui::kBody)));
    figure_ =
        &row.Add<Label>({.name = caption + "Figure"}, "", ui::OnPaper(ui::kQuestion).OneLine());
    bar_ = &Add<ui::ProgressBar>(color);
  }

  /// Ends when the bar has filled.
  Tween Fill(std::string figure, float share, float seconds) {
    figure_->SetText(std::move(figure));
    ui::Pulse(*figure_, kSwell);
    return bar_->FillTo(share, seconds);
  }

  /// The figure swells, to a sound.
  Tween TweenScale(const char* sound) {
    PlaySound(sound);
    // The pulse begun by Fill may still be running; completing it lets this swell start from the
    // figure's normal size.
    figure_->CompleteTweens();
    return ui::Pulse(*figure_, kSwell, kSwellSeconds);
  }

 private:
  Label* figure_ = nullptr;
  ui::ProgressBar* bar_ = nullptr;
};

/// How many hints or lives the run has won.
class GameOverController::RewardTile : public Box {
 public:
  RewardTile(std::string icon, Color color) : Box(ui::kMist, ui::kButtonRadius, Layout::Row(16)) {
    SetSize(kFill, 140);
    content_ = &AddRow(16);
    content_->Add<Icon>(std::move(icon), 64, color);
    label_ = &content_->Add<Label>("0", ui::OnPaper(ui::kButtonText));
  }

  void AddAmount(int amount) {
    if (amount == 0) return;
    // Amounts add up, so a doubled reward counts on from the first: 2 lives and then 2 more show
    // 4.
    total_ += amount;
    label_->SetText(std::to_string(total_));
    ui::Pulse(*content_, kSwell, kRewardSwellSeconds);
  }

 private:
  Node* content_ = nullptr;
  Label* label_ = nullptr;
  int total_ = 0;
};

// The page and the overlay are separate children, so that LeaveFor can lock and fade the page
// while the overlay stays in view.
GameOverController::GameOverController() : menu_(Add<ui::Page>()), loading_(Add<LoadingOverlay>()) {
  SetName("GameOver");
  SetSize(kFill, kFill);
  SetModal();
  SetActive(false);
  wallet_ = &menu_.Add<WalletBar>();
  menu_.AddSpacer();
  stars_ = &menu_.Add<ui::Stars>({.margin = {0, 0, 0, ui::kWideGap}});
  AddScoreCard();
  menu_.AddSpacer(2);
  AddButtons();
}

void GameOverController::AddScoreCard() {
  auto& card = menu_.Add<ui::Card>(Layout::Column(40, {56, ui::kMargin, 56, 56}));
  correct_ = &card.Add<ScoreLine>("Correct", ui::kAction);
  wrong_ = &card.Add<ScoreLine>("Wrong", ui::kWrong);
  percentage_ = &card.Add<ScoreLine>("Score", ui::kBrand);
  Node& rewards = card.AddRow(ui::kGap, {.margin = {0, 8, 0, 0}});
  hints_won_ = &rewards.Add<RewardTile>({.name = "HintsWon"}, "lightbulb", kDeepGold);
  lives_won_ = &rewards.Add<RewardTile>({.name = "LivesWon"}, "favorite", ui::kWrong);
}

// The buttons hold their room while unseen, so that the card does not jump when they come.
void GameOverController::AddButtons() {
  reward_double_ = &menu_.Add<ui::Button>(
      {.name = "DoubleReward"}, Tr("Double the reward"), [this] { OnRewardDoubleButtonClicked(); },
      ui::kHint, "smart_display");
  reward_double_->SetOpacity(0);
  buttons_ = &menu_.AddRow(ui::kGap, {.height = ui::kButtonHeight});
}

void GameOverController::ShowScore(const RunResult& result) {
  // The name and level are kept from this moment for the handlers that later reset the level or
  // move on from it.
  game_name_ = Navigation::PlayedGameName();
  level_ = StaticDatas::GetGameLevel();
  result_ = result;
  SetActive(true);
  Run(CountUp());
}

void GameOverController::Display(GameOverStatus status) {
  const bool won = status == GameOverStatus::WIN;
  // A lost run offers no next level, whatever the stored result said.
  if (!won) result_.offersNext = false;
  stars_->SetCount(won ? kAllStars : 0);
  PlaySound("GameOver");
  ShowButtons();
  SetActive(true);
  ui::GrowIn(*this, 0, kFadeSeconds);
}

Step GameOverController::CountUp() {
  co_await ShowCorrect();
  co_await ShowWrong();
  co_await ShowPercentage();
  if (result_.canShowReward) {
    PopUpStars();
    ShowReward();
    co_await Wait(kButtonsDelay);
  }
  // Only hints count here: a run that won lives alone gets no offer to double.
  if (result_.hints() > 0) ui::RiseIn(*reward_double_);
  ShowButtons();
}

Step GameOverController::ShowCorrect() {
  // With 7 right answers out of 10 the bar fills to 0.7.
  const float share = Ratio(result_.correct, result_.total);
  co_await correct_->Fill(std::to_string(result_.correct), share, kFirstBarSeconds);
  // Not awaited, so the next line starts to fill while this figure is still swelling.
  correct_->TweenScale("CorrectScore");
}

Step GameOverController::ShowWrong() {
  const float share = Ratio(result_.wrong(), result_.total);
  co_await wrong_->Fill(std::to_string(result_.wrong()), share, kBarSeconds);
  wrong_->TweenScale("Wrong2");
}

Step GameOverController::ShowPercentage() {
  // The same share as on the "Correct" line; only the figure differs, being a percentage.
  const float share = Ratio(result_.correct, result_.total);
  co_await percentage_->Fill(std::to_string(result_.percentage()) + "%", share, kBarSeconds);
  // Awaited, unlike the other two swells, so that stars and rewards come only after this one has
  // ended.
  co_await percentage_->TweenScale("Right1");
}

void GameOverController::PopUpStars() {
  for (int star = 0; star < result_.stars(); ++star) {
    // Three stars light after 0, 0.3 and 0.6 seconds. CountUp does not wait for them: its 0.35
    // seconds are over before the third, which lights as the buttons are coming in.
    After(kStarInterval * static_cast<float>(star), [this, star] {
      stars_->Light(star);
      PlaySound(fmt::format("Star{}", star + 1));
      // Stars are numbered from 0, so the confetti goes with star 2, the third, and a run with
      // fewer stars has none.
      if (star + 1 == kAllStars) PlayConfetti(*this, stars_->WorldPosition());
    });
  }
}

// The balances already hold the reward, which was paid at the run's last answer.
void GameOverController::ShowReward() {
  lives_won_->AddAmount(result_.lives());
  hints_won_->AddAmount(result_.hints());
  for (auto [pill, amount] : {std::pair{&wallet_->lives(), result_.lives()},
                              std::pair{&wallet_->hints(), result_.hints()}}) {
    if (amount > 0) ui::Pulse(pill->label(), kSwell, kRewardSwellSeconds);
  }
}

void GameOverController::ShowButtons() {
  // Emptied first, so that another call replaces the buttons instead of adding to them.
  buttons_->DestroyChildren();
  const Action home = [this] { OnHomeButtonClicked(); };
  const Action restart = [this] { OnRestartButtonClicked(); };
  // The name serves both as the node's name and as the translation key of its text.
  const auto add_main = [this](const char* name, Action action, const char* icon = "") {
    buttons_->Add<ui::Button>({.name = name, .width = kFill}, Tr(name), std::move(action),
                              ui::kAction, icon);
  };

  // The back key does the same as this button.
  buttons_->Add<ui::IconButton>({.name = "Home"}, "home", home, ui::kPaper).OnBack(home);
  const bool offers_next = result_.offersNext && GameCreatorController::HasNextLevel();
  // Restart shrinks to an icon when Next or Continue takes the wide place; with neither, it is the
  // wide button itself.
  if (offers_next || result_.offersContinue) {
    buttons_->Add<ui::IconButton>({.name = "Restart"}, "replay", restart, ui::kPaper);
  } else {
    add_main("Restart", restart, "replay");
  }
  if (offers_next) add_main("Next", [this] { OnNextButtonClicked(); });
  if (result_.offersContinue) add_main("Continue", [this] { OnContinueButtonClicked(); });
  ui::RiseIn(*buttons_);
}

void GameOverController::OnRewardDoubleButtonClicked() {
  // A rise still in progress could bring the opacity back up after it is set to 0, so it is
  // completed first.
  reward_double_->CompleteTweens();
  reward_double_->SetOpacity(0);
  // GAME_WIN has no row among the video packs, so WatchVideoFor adds nothing to the wallet for it
  // and the completion handler has to pay.
  WatchVideoFor(*this, VideoRewardType::GAME_WIN,
                [this](int amount) { OnRewardDouble_VideoCompleted(amount); });
}

void GameOverController::OnRewardDouble_VideoCompleted(int amount) {
  if (amount == 0) return;
  PlayRewardSound();
  // Pays the run's own reward once more; the amount from the video only told whether it was
  // earned. ShowReward then adds the same figures to the tiles.
  result_.PayReward();
  ShowReward();
}

void GameOverController::OnNextButtonClicked() {
  // The same scene is loaded again, so the level must be chosen before leaving: after level 4 this
  // picks 5.
  Navigation::ChooseLevel(level_ + 1);
  LeaveFor(engine().scenes().name());
}

void GameOverController::OnRestartButtonClicked() {
  ResetSubLevel(game_name_, level_);
  LeaveFor(engine().scenes().name());
}

void GameOverController::OnContinueButtonClicked() {
  // Kept in StaticDatas and not in this screen, so that the flag is still there after the scene
  // has been loaded again.
  StaticDatas::isContinueButton() = true;
  LeaveFor(engine().scenes().name());
}

void GameOverController::OnHomeButtonClicked() {
  // Home resets with ResetLevel, as quitting does, while Restart uses ResetSubLevel.
  ResetLevel(game_name_, level_);
  LeaveFor(kMainMenuScene);
}

void GameOverController::LeaveFor(const std::string& scene) {
  // Locked at once, because the page stays visible while it fades. The overlay would ignore a
  // second departure, but the handler of that second button would already have changed the level
  // state.
  menu_.SetInteractable(false);
  menu_.FadeTo(0, kFadeSeconds);
  loading_.LeaveFor(scene);
}

void GameOverController::OnQuit() {
  // Quitting from the visible result resets the level just as Home does; while the screen is
  // hidden, there is no finished run to reset.
  if (active()) ResetLevel(game_name_, level_);
}

}  // namespace nook
