/*
 * Builds the home page, with its wallet bar, shortcuts and scrolling list of games, and leads from
 * there to the other pages. The constructor fills the list from top to bottom and keeps the rows
 * that are to slide in `rows_`. OnStart() restores the scroll position, slides in the rows in view
 * and may ask for an offer. Choosing a game stores it first, then slides the rows out and has the
 * menu change the page after a wait that leaves time for the slide.
 */
#include "core/menu/game_menu_controller.h"

#include "core/catalogue/games_container.h"
#include "core/catalogue/level_info_container.h"
#include "core/economy/video_reward.h"
#include "core/economy/wallet.h"
#include "core/helpers/translate.h"
#include "core/menu/game_level_controller.h"
#include "core/menu/game_menu_button.h"
#include "core/menu/score_view.h"
#include "core/menu/web_links.h"
#include "core/rewards/daily_rewards_manager.h"
#include "core/rewards/offer_controller.h"
#include "core/rewards/prize_controller.h"
#include "core/rewards/spin_wheel_controller.h"
#include "core/services/analytics_controller.h"
#include "core/settings/navigation.h"
#include "core/settings/static_datas.h"
#include "ui/ui.h"

namespace nook {
namespace {

constexpr Vec2 kOffScreen{-3000, 0};
constexpr float kSlideSeconds = 0.9f;
constexpr float kSlideInterval = 0.03f;
constexpr float kIconDelay = 0.35f;  // By then its row has come into view.
// Seconds before the page changes; see OnGameSelectButtonClicked().
constexpr float kWaitNearTop = 0.95f;
constexpr float kWaitNearBottom = 1.1f;

// A dot on a button's corner: something waits behind it.
Node& AddDot(Node& button) {
  return button.Add<Box>({.name = "Dot", .width = 36, .height = 36, .at = Vec2{116, 12}}, ui::kHint,
                         kRound);
}

}  // namespace

MainMenuController::MainMenuController(MainMenu& menu)
    : WalletBar([&menu] { menu.OnSettingButtonClicked(); }, "", "settings"), menu_(menu) {
  way_out().SetName("Settings");
  // On this page the bar's way out opens the settings instead of leaving, so it is given no action
  // for going back.
  way_out().OnBack(nullptr);
  hints().SetAction([this] { WatchVideo(VideoRewardType::HINTS, "You Got {} hints"); });
  lives().SetAction([this] { WatchVideo(VideoRewardType::LIVES, "You Got {} lives"); });
}

void MainMenuController::WatchVideo(VideoRewardType type, const char* success_key) {
  WatchVideoFor(*this, type, [this, success_key](int amount) {
    // An amount of 0 means that nothing was earned, so there is no sound and no message.
    if (amount == 0) return;
    PlayRewardSound();
    DialogueGenral& dialog = menu_.NewDialog();
    dialog.InitSuscessMessage(Tr("Congrate"), Tr(success_key, amount));
    dialog.Open();
  });
}

GameMenuController::GameMenuController(MainMenu& menu) : Node(Layout::Column()), menu_(menu) {
  SetName("GameMenu");
  Node& header = Add(Layout::Column(ui::kWideGap, {ui::kMargin, ui::kMargin, ui::kMargin, 20}));
  header.Add<MainMenuController>(menu);
  Node& title_row = header.AddRow(18);
  title_row.Add<Label>({.width = kFill}, "Mindnook", ui::Left(ui::kTitle).OneLine());
  AddShortcuts(title_row);

  scroll_ = &Add<ScrollView>({.name = "GameList", .height = kFill},
                             Layout::Column(ui::kGap, {ui::kMargin, 12, ui::kMargin, ui::kMargin}));
  DisplaySelectedPuzzle(scroll_->content());
  AddAssessmentCard(scroll_->content());
  TestWordLevelComplete(scroll_->content());
  AddExtras(scroll_->content());
}

void GameMenuController::OnStart() {
  // Restored before EaseIn(), which picks the rows by their place on the screen. The position is
  // kept in the menu, because this page is built anew on each visit while the menu stays.
  scroll_->SetScroll(menu_.memory.list_scroll);
  Listen(scroll_->scrolled, [this] { menu_.memory.list_scroll = scroll_->scroll(); });
  EaseIn();
  if (StaticDatas::isShowedOffer()) return;
  // The menu picks the moment, so the offer does not have to open at once.
  menu_.WhenFree(*this, [this] { menu_.NewDialog<OfferController>(menu_).ShowOffer(); });
}

void GameMenuController::AddShortcuts(Node& row) {
  const auto add = [&row](const char* name, const char* icon, Action action) -> Node& {
    return row.Add<ui::IconButton>({.name = name}, icon, std::move(action));
  };
  add("Scores", "leaderboard", [this] { menu_.ChangePanel(menu_.PanelOf<ScoreView>()); });

  DailyRewardsManager& daily = menu_.daily_rewards();
  // The listener below refers to the dot and the manager themselves, not to copies, so it can run
  // after this method has returned.
  Node& ready =
      AddDot(add("DailyReward", "calendar_month", [&daily] { daily.OpenDailyRewardsPanel(); }));
  ready.SetActive(daily.ready());
  Listen(daily.changed, [&] { ready.SetActive(daily.ready()); });

  add("PrizeBox", "card_giftcard", [this] { menu_.NewDialog<PrizeController>().Open(); });

  Node& spins = AddDot(add("SpinWheel", "attractions",
                           [this] { menu_.ChangePanel(menu_.PanelOf<SpinWheelController>()); }));
  const auto mark_spins = [&spins] { spins.SetActive(StaticDatas::SpinsInfo() > 0); };
  // Called once by hand for the state at the start, as the listener runs only at the next change
  // of the wallet.
  mark_spins();
  Listen(Wallet::Instance().changed, mark_spins);
}

void GameMenuController::DisplaySelectedPuzzle(Node& list) {
  const GamesContainer& games = GamesContainer::Instance();
  // The check covers a stored number that names no game; the list then begins with the assessment.
  if (const int last = StaticDatas::CurrentSelectPuzzle(); games.HasGame(last)) {
    // Not kept in `rows_`: the card fades in by itself and takes no part in the slides.
    list.Add<LastSelectedGameController>(last, [this, last] { OnGameSelectButtonClicked(last); });
  }
}

void GameMenuController::AddAssessmentCard(Node& list) {
  rows_.push_back(&list.Add<AssessmentButton>([this] { OpenAssessment(); }));
}

void GameMenuController::TestWordLevelComplete(Node& list) {
  const GamesContainer& games = GamesContainer::Instance();
  std::string heading;
  for (int number = 0; number < Count(games.GamesList()); ++number) {
    const GameRow& game = games.GetGame(number);
    // The exchange stores the new heading and returns the one before, so a label is added only
    // where the heading changes. Games under A, A and B give two labels. Games of one heading have
    // to stand together in the catalogue, or its label appears again.
    if (std::exchange(heading, game.heading) != game.heading) {
      rows_.push_back(
          &list.Add<Label>({.margin = {0, 12, 0, 0}}, Tr(heading), ui::Left(ui::kBody)));
    }
    rows_.push_back(
        &list.Add<GameMenuButton>(number, [this, number] { OnSelectButtonClicked(number); }));
  }
}

void GameMenuController::DeleteAllButtons() {
  // The list is emptied before the rows are destroyed, so that VisibleRows() can't come upon a row
  // that is gone. The continue card and the extras are not in it and stay.
  for (Node* row : std::exchange(rows_, {})) row->Destroy();
}

void GameMenuController::AddExtras(Node& list) {
  Node& videos = list.AddRow(ui::kGap, {.margin = {0, ui::kGap, 0, 0}});
  const auto add_video = [&](const char* name, RewardType type) {
    auto& button = videos.Add<ui::Button>(
        {.name = name, .width = kFill}, Tr(VideoPack::Of(type).description),
        [this, type] { OfferController::WatchVideo(menu_, type); }, ui::kGlass, "smart_display");
    // Takes the button's own style and changes only the wrapping, so that both buttons keep the
    // same height.
    button.label().SetStyle(button.label().style().OneLine());
  };
  add_video("FreeHints", RewardType::HINT);
  add_video("FreeLives", RewardType::HEART);
  list.Add<WebLinks>(DisplayReviewPop);
}

void GameMenuController::OnSelectButtonClicked(int game_number) {
  // Logged here and not in the method below, which the continue card calls directly; only a press
  // on a row of the list is counted.
  AnalyticsController::Instance().LogEvent(GamesContainer::Instance().GetGame(game_number).name);
  OnGameSelectButtonClicked(game_number);
}

void GameMenuController::OnGameSelectButtonClicked(int game_number) {
  // Stored first, because the level screen looks up the chosen game as it is built.
  Navigation::ChooseGame(game_number);
  EaseOut();
  // One row slides for 0.9 seconds and each further one starts 0.03 later, so the sixth in view is
  // done after 0.9 + 5 * 0.03 = 1.05 seconds. In the lower half of the list the page waits longer.
  const float wait = scroll_->normalized() < 0.5f ? kWaitNearTop : kWaitNearBottom;
  const GameRow& game = GamesContainer::Instance().GetGame(game_number);
  // A game with a route has no levels to choose from and goes straight to the loading screen.
  if (game.route) {
    menu_.ShowLoadingScreen(game.icon, Tr(game.name), wait);
  } else {
    menu_.ChangePanel(menu_.PanelOf<GameLevelController>(), wait);
  }
}

void GameMenuController::OpenAssessment() {
  Navigation::SetSelectedMenu(Navigation::Menu::kHome);
  // These callbacks hold the menu and not this page, which may be gone by the time they run. The
  // assessment page gets two of them: one for the way home and one for the way on.
  menu_.ChangePanel([&menu = menu_] {
    return GamesContainer::Instance().assessment_page()(
        [&menu] { menu.ShowHome(); },
        [&menu] { menu.ShowLoadingScreen(AssessmentButton::kEmoji, Tr("Brain assessment")); });
  });
}

std::vector<Node*> GameMenuController::VisibleRows() const {
  const Rect view = scroll_->WorldRect();
  // A copy is thinned out, so `rows_` itself keeps the rows out of view.
  std::vector<Node*> visible = rows_;
  std::erase_if(visible, [view](const Node* row) {
    const Rect rect = row->WorldRect();
    // A row that is only partly in view, or just touches the edge, still counts as visible.
    return rect.bottom() < view.y || rect.y > view.bottom();
  });
  return visible;
}

void GameMenuController::EaseIn() {
  int turn = 0;
  // Turns are counted over the visible rows only, so the first of them starts at once however far
  // the list is scrolled.
  for (Node* row : VisibleRows()) {
    const float delay = kSlideInterval * turn++;
    row->OffsetTo({}, kSlideSeconds).From(kOffScreen).Eased(Ease::kOutBack).Delay(delay);
    // Headings and the assessment card are in the list too and only slide. For a game in third
    // place, the row starts after 0.06 seconds and its picture after 0.41.
    if (auto* button = dynamic_cast<GameMenuButton*>(row)) {
      button->ReplayIconAnimation(delay + kIconDelay);
    }
  }
}

void GameMenuController::EaseOut() {
  int turn = 0;
  for (Node* row : VisibleRows()) {
    // Ends a slide that may still be bringing the row in; otherwise two movements would pull at
    // the same offset.
    row->KillTweens();
    row->OffsetTo(kOffScreen, kSlideSeconds).Eased(Ease::kInBack).Delay(kSlideInterval * turn++);
  }
}

}  // namespace nook
