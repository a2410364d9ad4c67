#pragma once

#include "hub/dialogs/dialog_manager.h"

namespace nook::hub {

class NumberScreen;
struct Hub;

/// The end of a run of MERGE PLUS or FRANTIC TALLY: the scores, and the ways on.
class GameOverDialog : public HubDialog {
 public:
  /// With a `continue_price` of 0 no continue is offered.
  GameOverDialog(Hub& hub, NumberScreen& screen, int continue_price);

 private:
  void AddStoreButton(const std::string& address);
  void OnClickShare(const std::string& address);
  void OnClickDiamond(int price);

  Hub& hub_;
  NumberScreen& screen_;
};

/// Ten seconds in which a run that has ended can be continued for gems or a video, before its
/// game-over dialog opens. A game may show it in place of going there directly.
class Finish : public HubDialog {
 public:
  static constexpr int kPrice = 100;

  /// `number` is shown on a block of that game.
  Finish(Hub& hub, NumberScreen& screen, int number);

 private:
  void OnClickCoin();
  void OnClickAds();
  void Continue();
  void ShowFinish();

  Hub& hub_;
  NumberScreen& screen_;
  Tween countdown_;
};

}  // namespace nook::hub
