/*
 * Shows the levels of the chosen game as a grid of buttons and handles choosing, unlocking and
 * resetting them. The game is looked up once, on construction, so the choice has to be stored
 * before the screen is made. Unlocking and resetting first ask in a dialog; a yes changes the
 * stored progress, and then the whole grid is built again, because a button does not follow later
 * changes. Choosing a level stores it, eases the buttons out and hands over to the menu's loading
 * screen.
 */
#include "core/menu/game_level_controller.h"

#include "core/catalogue/game_rules.h"
#include "core/catalogue/games_container.h"
#include "core/economy/wallet.h"
#include "core/economy/wallet_bar.h"
#include "core/helpers/translate.h"
#include "core/menu/game_level_button.h"
#include "core/rewards/offer_controller.h"
#include "core/score/user_score_data_base.h"
#include "core/settings/navigation.h"
#include "core/settings/static_datas.h"
#include "ui/ui.h"

namespace nook {
namespace {

constexpr float kCellHeight = 316;
constexpr float kLargeCellHeight = 486;
constexpr int kLargeRowsOnScreen = 3;
constexpr float kDisablePanelTime = 0.7f;
constexpr int kLevelsUnlockedAtOnce = 10;

// The fewer the buttons, the wider they are, so that they fill the screen.
Layout GridFor(const LevelInfoList& game) {
  if (!GameLevelButton::IsLarge(game)) return Layout::Grid(3, ui::kWideGap, {0, kCellHeight});
  // Large buttons come in sixes at most, so this never needs more than three rows: three
  // categories stand in one column, and four to six in two.
  const int columns = game.totalLevel <= kLargeRowsOnScreen ? 1 : 2;
  return Layout::Grid(columns, ui::kWideGap, {0, kLargeCellHeight});
}

}  // namespace

GameLevelController::GameLevelController(MainMenu& menu)
    : Node(Layout::Column()),
      menu_(menu),
      game_(LevelInfoContainer::Instance().GetLevelInfoList(StaticDatas::CurrentSelectPuzzle())) {
  SetName("Game_Levels");
  Node& header = Add(Layout::Column(ui::kGap, {ui::kMargin, ui::kMargin, ui::kMargin, 20}));
  header.Add<WalletBar>([this] { OnBackButtonClicked(); });
  header.Add<Label>({.name = "GameName"}, Tr(game_.moduleName), ui::kTitle.OneLine());
  scroll_ = &Add<ScrollView>({.name = "LevelList", .height = kFill},
                             Layout::Column(0, {ui::kMargin, 12, ui::kMargin, ui::kMargin}));
  grid_ = &scroll_->content().Add(GridFor(game_));
  if (game_.totalLevel <= 0)
    scroll_->content().Add<Label>(Tr("The levels of this game could not be read."), ui::kBody);
  CreateModuleLevels();
}

bool GameLevelController::HasChosenGame() {
  const GamesContainer& games = GamesContainer::Instance();
  const int number = StaticDatas::CurrentSelectPuzzle();
  // A game with a route opens through the loading screen and not through this one, so it is turned
  // down as well.
  if (games.HasGame(number) && !games.GetGame(number).route) return true;
  Log::Warning("Game {} has no level screen; showing the game list", number);
  return false;
}

void GameLevelController::UnlockAllLevel() {
  for (int level = 0; level < kLevelsUnlockedAtOnce; ++level)
    StaticDatas::UnLockedLevel(game_.moduleName, level);
  CreateModuleLevels();
  EaseIn();
}

void GameLevelController::OnStart() {
  const std::vector<Node*> buttons = grid_->children();
  // Scrolled before EaseIn(), which animates only what is in view by then. The index check covers
  // an empty grid and a stored level that this game does not have.
  if (const int level = LevelToShow(); IsIndex(buttons, level)) scroll_->ScrollTo(*buttons[level]);
  EaseIn();
}

void GameLevelController::CreateModuleLevels() {
  grid_->DestroyChildren();
  // Added in level order, because OnStart() uses a level as an index into the grid's children.
  for (int level = 0; level < game_.totalLevel; ++level) {
    grid_->Add<GameLevelButton>(
        game_, level,
        GameLevelButton::Actions{.select = [this, level] { OnLevelSelected(level); },
                                 .unlock = [this, level] { OnUnlockEvent(level); },
                                 .reset = [this, level] { OnResetEvent(level); }});
  }
}

// The level just played, or else the end of the open run of numbered levels.
int GameLevelController::LevelToShow() const {
  // On the way back from a level, the stored one is where the player left off.
  if (Navigation::SelectedMenu() == Navigation::Menu::kSubLevelMenu)
    return StaticDatas::GetGameLevel();
  if (game_.levelType != LevelType::LEVEL_BASE) return 0;
  // Stops before the first locked level: with 0 to 4 open and 5 locked the result is 4, even if 7
  // has been bought.
  int level = 0;
  while (level + 1 < game_.totalLevel && LevelProgress::Of(game_, level + 1).open) ++level;
  return level;
}

std::vector<Node*> GameLevelController::VisibleButtons() const {
  // The test below looks at a single point of each button and would miss one that is partly in
  // view, so the view is first grown by half a normal cell, 158, on each side.
  const Rect view = scroll_->WorldRect().Inset(-kCellHeight / 2);
  std::vector<Node*> buttons = grid_->children();
  std::erase_if(buttons,
                [view](const Node* button) { return !view.Contains(button->WorldPosition()); });
  return buttons;
}

void GameLevelController::EaseIn() {
  for (Node* button : VisibleButtons()) ui::SpinIn(*button);
}

void GameLevelController::EaseOut() {
  for (Node* button : VisibleButtons()) {
    // A button may still be easing in when the player leaves. It is brought to its end state
    // first, so that the two movements do not work against each other.
    button->CompleteTweens();
    ui::SpinOut(*button);
  }
}

void GameLevelController::OnLevelSelected(int level) {
  // Stored again, so that the game that opens is the one on screen whatever the keys held.
  Navigation::ChooseGame(StaticDatas::CurrentSelectPuzzle());
  Navigation::ChooseLevel(level);
  EaseOut();
  // The delay leaves the buttons time to spin out before the page changes.
  menu_.ShowLoadingScreen(game_.levelIcon, Tr(game_.moduleName), kDisablePanelTime);
}

void GameLevelController::OnBackButtonClicked() {
  EaseOut();
  menu_.ShowHome(kDisablePanelTime);
}

void GameLevelController::OnUnlockEvent(int level) {
  const char* text = game_.isScored ? "Score 80% in the level before it, or open it now for hints."
                                    : "Win the level before it, or open it now for hints.";
  DialogueGenral& dialog = menu_.NewDialog();
  // Levels count from 0 in the code and from 1 on the screen: level 4 is offered as "Unlock level
  // 5?".
  dialog.InitUnlockLevel([this, level] { OnUnlockLevelCallBack(level); },
                         Tr("Unlock level {}?", level + 1), Tr(text), kUnlockPrice);
  dialog.Open();
}

void GameLevelController::OnUnlockLevelCallBack(int level) {
  // Looked up again when the dialog is answered, so that a level that is open by now is not paid
  // for a second time.
  if (LevelProgress::Of(game_, level).open) return;
  // The last hint is never taken.
  if (StaticDatas::HintsInfo() <= kUnlockPrice) {
    // At a price of 25, a player with 25 hints is sent to the store, while 26 are enough and leave
    // 1. The callback holds the menu and not this screen, which may be gone when the store closes.
    menu_.ShowStore(
        [&menu = menu_] { menu.NewDialog<OfferController>(menu).ShowHintsOfferOnStoreBack(); });
    return;
  }
  // Payment and unlocking both come before the rebuild, since the new buttons read the stored
  // state as they are made.
  Wallet::SpendHints(kUnlockPrice);
  UserScoreDataBase::Instance().Unlock(game_.moduleName, level);
  PlaySound("JackPot");
  CreateModuleLevels();
  EaseIn();
}

void GameLevelController::OnResetEvent(int level) {
  DialogueGenral& dialog = menu_.NewDialog();
  dialog.InitResetLevel([this, level] { YesCallBack(level); }, Tr("Reset this level?"),
                        Tr("Its best score and its count of answered questions go back to 0."));
  dialog.Open();
}

void GameLevelController::YesCallBack(int level) {
  // The game's own progress and the best score are kept apart, so both are cleared before the
  // buttons are built again.
  GameRules::Of(game_.moduleName).ResetProgress(level);
  UserScoreDataBase::Instance().ResetScore(game_.moduleName, level, 0);
  CreateModuleLevels();
  EaseIn();
}

}  // namespace nook
