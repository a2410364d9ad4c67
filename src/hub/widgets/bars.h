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

 private:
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
class BottomBar : public Box {
 public:
  BottomBar(Hub& hub, std::function<void(const std::string& page)> on_tap);

  /// A page without a tab counts as the main page.
  void Highlight(const std::string& page);

 private:
  std::map<std::string, ui::Pressable*> tabs_;
};

}  // namespace nook::hub
