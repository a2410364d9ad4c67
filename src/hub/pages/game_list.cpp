/*
 * Switches the main page between the welcome view and one board game. LoadGame creates a game's
 * screen on first use and keeps it in screens_ for later visits, and Show decides what is visible.
 * screen_ is set only in Show and stays null unless the screen has a board; the return button and
 * the back key go by it.
 */
#include "hub/pages/game_list.h"

#include "core/settings/static_datas.h"
#include "hub/connect/controller.h"
#include "hub/dialogs/common_dialogs.h"
#include "hub/frantic_tally/controller.h"
#include "hub/merge_plus/controller.h"
#include "hub/pages/welcome.h"
#include "hub/widgets/flourishes.h"
#include "ui/ui.h"

namespace nook::hub {
namespace {

/// By the stored "MergeGameValue".
constexpr GameId kMenuChoices[] = {GameId::kFranticTally, GameId::kMergePlus, GameId::kConnect,
                                   GameId::kNone};

}  // namespace

GameId ChosenGame() {
  const int choice = StaticDatas::MergeGameValue();
  if (IsIndex(kMenuChoices, choice)) return kMenuChoices[choice];
  ReportDamaged("MergeGameValue");
  return kMenuChoices[0];
}

// finger_ hangs on the play button of welcome_, so welcome_ has to be declared, and thus built,
// before it.
GameList::GameList(Hub& hub, Action on_play)
    : HubPage(hub, ""),
      content_(Add({.name = "content", .height = kFill})),
      welcome_(Add<Welcome>({.height = kFill}, hub, ChosenGame(), std::move(on_play))),
      finger_(welcome_.play_button().Add<GuideFinger>({.at = Vec2{}})) {
  Show(nullptr);
  if (hub.player.isFirstGame()) hub.player.SetFristGame();
  Listen(hub.events.DoGoHome, [this] { Init(); });
}

void GameList::Init() {
  LoadGame(hub_.player.GetSavedGameID(), hub_.player.GetScore(GameId::kConnect),
           /*is_page_in=*/false);
}

void GameList::LoadGame(GameId id, int level, bool is_page_in) {
  if (id == GameId::kNone) return Show(screen_);
  const bool is_new = !screens_.contains(id);
  if (is_new) screens_[id] = &CreateScreen(id);
  GameScreen& screen = *screens_[id];
  // CONNECT starts a level whenever one is given, and with 0 is shown as it is. The other games
  // start anew only if their screen already existed, so a fresh screen keeps the board it came up
  // with.
  if (id == GameId::kConnect ? level != 0 : !is_new) screen.StartNewGame(level);
  Show(&screen);
  if (is_page_in) PlayGameIn();
}

void GameList::OnClickStartGame(GameId id) {
  PlaySfx("sound_eff_button");
  LoadGame(id, 0, /*is_page_in=*/true);
}

GameScreen& GameList::CreateScreen(GameId id) {
  const Place whole{.width = kFill, .height = kFill};
  if (id == GameId::kMergePlus) return content_.Add<Game1Manager>(whole, hub_);
  if (id == GameId::kFranticTally) return content_.Add<Game2Manager>(whole, hub_);
  return content_.Add<G3BoardManager>(whole, hub_);
}

void GameList::Show(GameScreen* screen) {
  // A screen whose board has gone counts as none, which brings the welcome view back.
  screen_ = screen != nullptr && screen->HasBoard() ? screen : nullptr;
  for (const auto& [id, each] : screens_) each->SetActive(each == screen_);
  content_.SetActive(screen_ != nullptr);
  welcome_.SetActive(screen_ == nullptr);
  // Sent last, so that listeners find screen() and the visible nodes up to date.
  changed.Emit();
}

void GameList::PlayGameIn() {
  // Stops an entrance that is still running, or two sequences would fight over the scale.
  content_.KillTweens();
  content_.NewSequence()
      .Append(content_.ScaleTo(1.1f, 0.3f).From(0.3f))
      .Append(content_.ScaleTo(1, 0.1f));
}

void GameList::OnClickReturn() {
  if (screen_ != nullptr) return screen_->OnClickReturn();
  engine().scenes().Load(kMainMenuScene);
}

void GameList::OnBackKey() {
  if (screen_ != nullptr) return screen_->OnClickReturn();
  // The back key asks before it quits the app, whereas the return button goes straight to the main
  // menu.
  ShowConfirmOrCancel(
      hub_, [this] { engine().Quit(); }, {}, message::kQuit);
}

void GameList::PlayGuideAni() {
  constexpr Vec2 kStart{200, 90};
  finger_.Trace(kStart, {{kStart + Vec2{200, 0}, 1.5f}}, 0);
}

void GameList::StopGuideAni() { finger_.Stop(); }

}  // namespace nook::hub
