#pragma once

#include "core/economy/reward.h"
#include "ui/dialog.h"

namespace nook {

class MainMenu;

/// The pop-up that offers hints, lives or a spin for a video.
class OfferController : public ui::Dialog {
 public:
  explicit OfferController(MainMenu& menu);

  /// Each of these opens it: with any offer, with one that has hints, or with hints alone.
  void ShowOffer();
  void ShowStoreBackOffer();
  void ShowHintsOfferOnStoreBack();

  /// Shows a video for hints, lives or a spin, and then what it brought.
  static void WatchVideo(MainMenu& menu, RewardType type, Action on_earned = {});

 private:
  void Show(int offer);
  void AddItem(RewardType type);

  MainMenu& menu_;
};

}  // namespace nook
