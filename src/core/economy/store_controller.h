#pragma once

#include "core/ads/ads_manager.h"
#include "core/dialogs/dialogue_genral.h"

namespace nook {

/// The store panel: hints, lives or a spin for a video. Game time stands still while it is open.
/// Add it to a node as large as the screen. Its buttons are named "HintsPack", "LivesPack",
/// "SpinsPack" and "Close".
class StoreController : public Node {
 public:
  StoreController();

  void Open();
  bool is_open() const { return panel_.is_open(); }

  Signal<> opened;
  Signal<> closed;

 private:
  void OnPackBuy(VideoRewardType type, const char* success_key);
  void OnCloseBtnClicked();

  ui::Dialog& panel_;
  DialogueGenral& notice_;
};

}  // namespace nook
