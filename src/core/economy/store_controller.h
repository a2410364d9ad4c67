#pragma once

#include "core/ads/ads_manager.h"
#include "core/dialogs/dialogue_genral.h"

namespace nook {

struct VideoPack;

/// One line of a store or an offer: what it holds, its video button and, on sale, a sticker.
class StoreItem : public Box {
 public:
  StoreItem(const VideoPack& pack, Action on_click);
};

/// The store panel: hints, lives or a spin for a video. Game time stands still while it is open.
/// Add it to a node as large as the screen. Its buttons are named "HintsPack", "LivesPack",
/// "SpinsPack" and "Close".
class StoreController : public Node {
 public:
  StoreController();

  /// Replaces the sentence under the title.
  void SetMessage(std::string message) { panel_.SetMessage(std::move(message)); }
  void Open();
  bool is_open() const { return panel_.is_open(); }

  Signal<> closed;

 private:
  void OnPackBuy(const VideoPack& pack);
  void OnVideoRewardCompleted(const VideoPack& pack, int amount);
  void OnCloseBtnClicked();

  ui::Dialog& panel_;
  DialogueGenral& notice_;
};

}  // namespace nook
