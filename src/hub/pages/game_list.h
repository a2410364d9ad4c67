#pragma once

#include <map>

#include "hub/pages/hub_page.h"

namespace nook::hub {

class GameScreen;
class GuideFinger;
class Welcome;

/// The board game that the main menu asked for.
GameId ChosenGame();

/// The hub's main page, in which one board game runs at a time. While none does, it offers to start
/// the chosen one.
class GameList final : public HubPage {
 public:
  GameList(Hub& hub, Action on_play);

  /// The first time in a visit a game takes up its saved board; after that it starts anew. `level`
  /// is for CONNECT.
  void LoadGame(GameId id, int level, bool is_page_in);
  void OnClickStartGame(GameId id);
  /// The game whose board is up, or null.
  GameScreen* screen() const { return screen_; }
  /// A board has come or gone.
  Signal<> changed;

  /// Pauses the game; without one, leaves for the main menu.
  void OnClickReturn() override;
  void OnBackKey() override;

  /// A finger that keeps sliding across the Play button.
  void PlayGuideAni();
  void StopGuideAni();

 private:
  /// Opens the saved game again.
  void Init();
  GameScreen& CreateScreen(GameId id);
  void OnEnable() override { Show(screen_); }
  void Show(GameScreen* screen);
  void PlayGameIn();

  Node& content_;
  Welcome& welcome_;
  GuideFinger& finger_;
  std::map<GameId, GameScreen*> screens_;
  GameScreen* screen_ = nullptr;
};

}  // namespace nook::hub
