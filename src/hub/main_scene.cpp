/*
 * Switches between the hub's pages and starts its games. current_page_ names the page that is
 * wanted; pages are made on the first visit, after a delay, and then kept in pages_. ShownPage
 * works out what can be seen from that name, the pages made so far and a game still on its way,
 * and ShowCurrentPage applies it. So each change to one of these has to be followed by
 * ShowCurrentPage.
 */
#include "hub/main_scene.h"

#include "core/settings/volumes.h"
#include "engine/services/store.h"
#include "engine/widgets/effects.h"
#include "hub/connect/level_select.h"
#include "hub/dialogs/common_dialogs.h"
#include "hub/game_screen.h"
#include "hub/merge_plus/tutorial.h"
#include "hub/pages/activity.h"
#include "hub/pages/game_list.h"
#include "hub/pages/progress_pages.h"
#include "hub/pages/skin_page.h"
#include "hub/splash.h"
#include "hub/widgets/bars.h"
#include "hub/widgets/flourishes.h"
#include "hub/widgets/skin.h"
#include "hub/widgets/toast_manager.h"
#include "ui/ui.h"

namespace nook::hub {
namespace {

constexpr float kPageDelay = 1;
constexpr float kGameDelay = 2;

Place Whole(std::string name) { return {.name = std::move(name), .width = kFill, .height = kFill}; }

/// Null for a name that is no page.
HubPage* AddPage(Node& parent, const std::string& name, Hub& hub) {
  // The main page is missing here because the constructor makes it, and the tutorial because it
  // lives outside the page area.
  if (name == page::kTasks) return &parent.Add<TaskPage>(hub);
  if (name == page::kAchievements) return &parent.Add<Achive>(hub);
  if (name == page::kSignIn) return &parent.Add<Activity>(hub);
  if (name == page::kSkins) return &parent.Add<Skin>(hub);
  if (name == page::kConnectLevels) return &parent.Add<Game3Manager>(hub);
  return nullptr;
}

}  // namespace

// The theme's backdrop is read before InitEvent lets a skin replace it, so that OnDestroy can put
// it back.
MainScene::MainScene()
    : frame_(Add<ui::Page>()),
      dialogs_(Add<DialogManager>(Whole("Dialogs"))),
      sky_(Add(Whole("Sky"))),
      hub_(engine(), dialogs_, Add<ToastManager>(Whole("Toasts"))),
      theme_backdrop_(engine().backdrop()) {
  player_bar_ = &frame_.Add<PlayerBar>(hub_, sky_, [this] {
    // While a page or game is still on its way there is nothing to ask, and the button leads to
    // the main page. The back key does nothing then.
    if (HubPage* page = ShownPage()) return page->OnClickReturn();
    onClickBottom(page::kMain);
  });
  page_area_ = &frame_.Add({.height = kFill});
  waiting_sign_ = &page_area_->Add<HoppingBlocks>({.name = "Waiting"}, 110);
  game_list_ = &page_area_->Add<GameList>(hub_, [this] { SelectGameToPlay(); });
  pages_[page::kMain] = game_list_;
  // Set apart, so that a finger that overshoots a game's own controls meets nothing.
  bottom_bar_ = &frame_.Add<BottomBar>({.margin = {0, ui::kGap, 0, 0}}, hub_,
                                       [this](const std::string& name) { onClickBottom(name); });
  InitEvent();
}

void MainScene::InitEvent() {
  frame_.OnBack([this] {
    if (HubPage* page = ShownPage()) page->OnBackKey();
  });
  hub_.dialogs.on_store_closed = [this] { player_bar_->LoadDiamondUI(); };
  Listen(game_list_->changed, [this] { RefreshBars(); });
  Listen(hub_.events.DoClickBottom, [this] { onClickBottom(page::kMain); });
  Listen(hub_.events.OnClickPageButtonHandle,
         [this](const std::string& name, int level) { OnClickPageButton(name, level); });
  Listen(hub_.events.AddExpHandle, [this](bool is_level_up) {
    if (is_level_up) ShowLevelUp();
  });
  Listen(hub_.events.DoUseProps, [this](bool is_del) { OnDoUseProps(is_del); });
  FollowSkin(*this, hub_, [this](const SkinLook& skin) {
    const auto [top, bottom] = skin.has_own_backdrop
                                   ? std::pair(skin.backdrop_top, skin.backdrop_bottom)
                                   : theme_backdrop_;
    engine().SetBackdrop(top, bottom);
  });
  EachFrame([this](float) {
    if (hub_.timer.Update()) ShowLoginRewards(hub_);
  });
}

void MainScene::OnStart() {
  Volumes::ApplyStored();
  Volumes::StartMusic();
  SelectGameToPlay();
  ShowCurrentPage();
}

// The backdrop belongs to the engine and outlasts the scene, so a skin's colours would stay behind
// without this.
void MainScene::OnDestroy() { engine().SetBackdrop(theme_backdrop_.first, theme_backdrop_.second); }

void MainScene::ClearLocalData() {
  hub_.store.DeleteAll();
  hub_.player.Init();
  player_bar_->InitUI();
}

void MainScene::SelectGameToPlay() {
  const GameId game = ChosenGame();
  // Level 0 stands for no level chosen, so CONNECT leads to its level page from here.
  if (game == GameId::kNone || OpenPageBefore(game, 0)) return;
  game_list_->OnClickStartGame(game);
}

// Returns true when the game has to wait for a level or the tutorial. That page is then already
// opened, and the caller must not start the game.
bool MainScene::OpenPageBefore(GameId game, int level) {
  game_list_->StopGuideAni();
  const bool needs_level = game == GameId::kConnect && level == 0;
  const bool needs_tutorial =
      game == GameId::kMergePlus && !hub_.store.GetBool(kMergePlusTutorialKey);
  if (needs_level) onClickBottom(page::kConnectLevels);
  if (needs_tutorial) onClickBottom(page::kTutorial);
  return needs_level || needs_tutorial;
}

void MainScene::OnClickStartGame(int level) {
  const GameId game = ChosenGame();
  if (game == GameId::kNone || OpenPageBefore(game, level)) return;
  PlaySfx("sound_eff_button");
  // A second start within the delay replaces the first, so only the latest game is loaded.
  coming_game_.Kill();
  // The game is captured now, so a different choice made during the delay does not change what is
  // loaded.
  coming_game_ = After(kGameDelay, [this, game, level] {
    // ShownPage hides the game list while this timer runs, so the timer is cleared before
    // ShowCurrentPage asks.
    coming_game_ = {};
    game_list_->LoadGame(game, level, /*is_page_in=*/true);
    ShowCurrentPage();
  });
}

void MainScene::OnClickPageButton(const std::string& name, int level) {
  if (name != page::kStartMergePlus && name != page::kStartConnect) return onClickBottom(name);
  // Set before OnClickStartGame, which may move on to the level page or the tutorial; set
  // afterwards, it would undo that. Going through onClickBottom instead would send DoGoHome if the
  // main page were already showing.
  current_page_ = page::kMain;
  OnClickStartGame(level);
  ShowCurrentPage();
}

void MainScene::onClickBottom(const std::string& name) {
  game_list_->StopGuideAni();
  // A repeated click on the main page sends the game list home, but not while a game is on its
  // way. On a page still waiting to be made it changes nothing, and the delay runs on.
  if (name == current_page_) {
    if (ShownPage() == game_list_) hub_.events.DoGoHome.Emit();
    return;
  }
  current_page_ = name;
  coming_page_.Kill();
  if (!pages_.contains(name)) {
    // Reads current_page_ because name is a reference that may be gone a second later. The two
    // agree, as a click on another page kills this timer first.
    coming_page_ = After(kPageDelay, [this] { CreatePage(current_page_); });
  }
  ShowCurrentPage();
  PlaySfx("sound_eff_button");
}

void MainScene::CreatePage(const std::string& name) {
  if (name == page::kTutorial) {
    // Added to the scene itself, since ShowCurrentPage hides the whole frame while the tutorial
    // exists. Sent to the back, it stays beneath the dialogs and toasts.
    tutorial_ = &Add<G1BoardManager>(hub_);
    tutorial_->SendToBack();
  } else if (HubPage* page = AddPage(*page_area_, name, hub_)) {
    pages_[name] = page;
  }
  ShowCurrentPage();
}

// Null while the wanted page has not been made, and for the main page also while a game is on its
// way. The waiting sign shows in both cases.
HubPage* MainScene::ShownPage() const {
  const auto found = pages_.find(current_page_);
  if (found == pages_.end()) return nullptr;
  return found->second == game_list_ && coming_game_.running() ? nullptr : found->second;
}

void MainScene::ShowCurrentPage() {
  const HubPage* shown = ShownPage();
  for (const auto& [name, page] : pages_) page->SetActive(page == shown);
  waiting_sign_->SetActive(shown == nullptr);
  frame_.SetActive(!tutorial_);
  RefreshBars();
}

void MainScene::RefreshBars() {
  // Going by ShownPage keeps the pause icon away until the board can be seen.
  const bool shows_board = ShownPage() == game_list_ && game_list_->screen() != nullptr;
  player_bar_->SetReturnIcon(shows_board ? "pause" : "arrow_back");
  bottom_bar_->Highlight(current_page_, shows_board);
}

/// While a prop waits for its target, the other pages are out of reach.
void MainScene::OnDoUseProps(bool is_del) {
  // False locks the bar while the prop waits, and true gives it back.
  bottom_bar_->SetInteractable(is_del);
  bottom_bar_->SetOpacity(is_del ? 1 : kDimmed);
}

void MainScene::ShowLevelUp() {
  // Looks the screen up on each call, because the game may have changed or gone by the time the
  // dialog closes. Without a game there is nothing to pause.
  const auto set_paused = [this](bool paused) {
    if (GameScreen* screen = game_list_->screen()) screen->SetPaused(paused);
  };
  set_paused(true);
  hub_.dialogs.show<LevelUp>(DialogManager::BackKey::kCloses, hub_,
                             [set_paused] { set_paused(false); });
  PlayConfetti(sky_, sky_.WorldPosition());
  PlaySfx("sound_eff_levelUp");
}

}  // namespace nook::hub
