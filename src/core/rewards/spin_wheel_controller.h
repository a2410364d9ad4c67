#pragma once

#include "core/menu/main_menu.h"
#include "core/rewards/prize_wheel.h"
#include "ui/page.h"

namespace nook {

/// The page of the prize wheel: it takes a free spin or hints for each turn, and pays what it wins.
class SpinWheelController : public ui::Page {
 public:
  static constexpr int kFirstPrice = 50;
  static constexpr int kPriceStep = 25;

  explicit SpinWheelController(MainMenu& menu);

  void WinReward(SpinWheelRewardType type, int amount);

 private:
  int Price() const { return kFirstPrice + kPriceStep * menu_.memory.paid_spins; }
  void OnSpinButtonClicked();
  bool PurchaseSpinChance();
  void GetReward(const WheelSlice& slice);
  void GetFreeSpin();
  void GetJackPort();
  void ShowPurchaseDialog();
  void ShowRewardMessage(std::string message, RewardType icon, int amount);
  void SetSpinning(bool spinning);
  void UpdateSpinButton();

  MainMenu& menu_;
  ui::Button* way_out_ = nullptr;
  PrizeWheel* wheel_ = nullptr;
  ui::Button* video_button_ = nullptr;
  ui::Button* spin_button_ = nullptr;
};

}  // namespace nook
