#pragma once

#include <functional>
#include <map>
#include <string>

#include "hub/hub.h"
#include "ui/buttons.h"
#include "ui/meters.h"

namespace nook::hub {

class OverlayNumber;

/// The hub's top bar: the return button (named "Back"), the player's level and the gem counter.
class PlayerBar : public Node {
 public:
  /// Awarded gems fly to the counter inside `sky`, which lies over everything else.
  PlayerBar(Hub& hub, Node& sky, Action on_return);

  void SetReturnIcon(const char* icon) { return_button_.SetIcon(icon); }
  /// Rolls the counter to what the player holds now.
  void LoadDiamondUI();
  /// Shows the gems and the level as they stand, without any movement.
  void InitUI();

 private:
  void OnGetDiamond(bool is_play_ani);
  void OnConsumeGEM();
  void LoadExpUI();
  void PlayGEMAni();

  Hub& hub_;
  Node& sky_;
  ui::IconButton& return_button_;
  Label* level_ = nullptr;
  ui::ProgressBar* experience_ = nullptr;
  Node* gem_icon_ = nullptr;
  OverlayNumber* gems_ = nullptr;
};

/// The hub's pages as tabs, each named after its page. The sign-in tab wears a dot while a day can
/// be claimed.
///
/// A tap on the main tab while a board is showing throws that game away. So the tab sits at the
/// edge, away from the middle where the games are played, and then says "Restart".
class BottomBar : public Box {
 public:
  BottomBar(Hub& hub, std::function<void(const std::string& page)> on_tap);

  /// A page without a tab counts as the main page.
  void Highlight(const std::string& page, bool shows_board);

 private:
  struct Tab {
    ui::Pressable* button;
    Icon* icon;
    Label* caption;
  };

  void AddLoginDot(Hub& hub);
  void OfferRestart(bool offered);

  std::map<std::string, Tab> tabs_;
  bool offers_restart_ = false;
  Tween arming_;
};

}  // namespace nook::hub
