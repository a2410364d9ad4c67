#include "arcade/shared/gift_dialog.h"

#include "core/economy/video_reward.h"
#include "core/economy/wallet.h"
#include "core/settings/static_datas.h"
#include "engine/services/store.h"

namespace nook::arcade {
namespace {

constexpr char kOwedKey[] = "RankGiftsOwed";
/// A rank rises every fifth first win; no player can earn more gifts than this.
constexpr int kMostOwed = 1000;

Store& Stored() { return Engine::Current().store(); }

void SetOwed(int owed) { Stored().SetInt(kOwedKey, owed); }

}  // namespace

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

int GamePlayPriceDialog::Owed() {
  const int owed = Stored().GetInt(kOwedKey);
  if (owed >= 0 && owed <= kMostOwed) return owed;
  Log::Warning("The stored count of rank gifts owed is {}, which is out of range", owed);
  SetOwed(0);
  return 0;
}

void GamePlayPriceDialog::Owe() { SetOwed(std::min(Owed() + 1, kMostOwed)); }

bool GamePlayPriceDialog::Offer() {
  if (is_open() || Owed() == 0) return false;
  SetTitle(fmt::format("You reached rank {}!", StaticDatas::PlayerRank()));
  SetPressable(true);
  Open();
  return true;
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
  const int owed = Owed();
  if (owed > 0) {
    // Hints are saved at once, so the debt is settled in the same write.
    SetOwed(owed - 1);
    Wallet::AddHints(hints);
    PlayRewardSound();
  }
  Close([this] { Offer(); });
}

void GamePlayPriceDialog::SetPressable(bool pressable) {
  claim_.SetEnabled(pressable);
  watch_2x_.SetEnabled(pressable);
}

}  // namespace nook::arcade
