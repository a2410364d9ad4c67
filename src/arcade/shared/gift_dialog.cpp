#include "arcade/shared/gift_dialog.h"

#include "core/economy/video_reward.h"
#include "core/economy/wallet.h"

namespace nook::arcade {

GamePlayPriceDialog::GamePlayPriceDialog()
    : Dialog("🎁", "", "Here are some hints to celebrate."),
      claim_(body().Add<ui::Button>({.name = "Claim"}, fmt::format("Claim {} hints", kHintAmount),
                                    [this] { OnClaimButtonClicked(); })),
      watch_2x_(body().Add<ui::Button>(
          {.name = "Double"}, fmt::format("Watch a video for {}", 2 * kHintAmount),
          [this] { On2xButtonClicked(); }, ui::kHint, "smart_display")) {
  claim_.BringToFront();
  claim_.OnBack([this] { OnClaimButtonClicked(); });
}

void GamePlayPriceDialog::Show(int rank) {
  SetTitle(fmt::format("You reached rank {}!", rank));
  SetPressable(true);
  Open();
}

void GamePlayPriceDialog::On2xButtonClicked() {
  SetPressable(false);
  const auto answered = [this](int amount) { OnRewardAdsCompleted(amount); };
  AdsManager::Instance().ShowRewardBasedVideo(*this, answered, VideoRewardType::LIVES);
}

/// Only whether the video was earned counts here: neither its type nor its amount does.
void GamePlayPriceDialog::OnRewardAdsCompleted(int amount) {
  SetPressable(true);
  if (amount != 0) Pay(2 * kHintAmount);
}

void GamePlayPriceDialog::Pay(int hints) {
  if (!claim_.enabled()) return;
  SetPressable(false);
  Wallet::AddHints(hints);
  PlayRewardSound();
  Close();
}

void GamePlayPriceDialog::SetPressable(bool pressable) {
  claim_.SetEnabled(pressable);
  watch_2x_.SetEnabled(pressable);
}

}  // namespace nook::arcade
