#pragma once

#include "ui/dialog.h"

namespace nook::arcade {

/// The gift for a new rank: some hints, or twice as many for a video. It pays once a showing.
class GamePlayPriceDialog : public ui::Dialog {
 public:
  static constexpr int kHintAmount = 25;

  GamePlayPriceDialog();

  void Show(int rank);

 private:
  void OnClaimButtonClicked() { Pay(kHintAmount); }
  void On2xButtonClicked();
  void OnRewardAdsCompleted(int amount);
  void Pay(int hints);
  void SetPressable(bool pressable);

  ui::Button& claim_;
  ui::Button& watch_2x_;
};

}  // namespace nook::arcade
