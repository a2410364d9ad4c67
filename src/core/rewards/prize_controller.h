#pragma once

#include "core/economy/reward.h"
#include "ui/dialog.h"

namespace nook {

/// The prize box: a video opens it on hints, lives or a spin, drawn by chance.
class PrizeController : public ui::Dialog {
 public:
  PrizeController();

 private:
  void OnPrizeOpenButtonClicked();
  void ShowPrize(Reward prize);

  ui::Button* open_button_ = nullptr;
};

}  // namespace nook
