#pragma once

#include "ui/dialog.h"

namespace nook::arcade {

/// The gift for a new rank: some hints, or twice as many for a video. A new rank owes its gift at
/// once, in the store, so that a gift left unclaimed is offered again, and each is paid once.
class GamePlayPriceDialog : public ui::Dialog {
 public:
  static constexpr int kHintAmount = 25;

  GamePlayPriceDialog();

  /// Gifts earned and not yet paid.
  static int Owed();
  static void Owe();

  /// Opens for the first gift owed, if any, and says whether it did.
  bool Offer();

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
