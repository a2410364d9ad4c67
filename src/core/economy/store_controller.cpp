#include "core/economy/store_controller.h"

#include "core/economy/video_reward.h"
#include "core/economy/wallet_bar.h"
#include "core/helpers/game_time.h"
#include "core/settings/volumes.h"
#include "ui/ui.h"

namespace nook {
namespace {

struct StorePack {
  VideoRewardType type;
  const char* name;
  const char* icon;
  const char* description;
  const char* success;
  /// A pack with a title here wears a sale sticker.
  const char* sale_title = nullptr;
};

constexpr StorePack kPacks[] = {
    {VideoRewardType::HINTS, "HintsPack", "💡", "25 hints", "SuccessRewardAdsHints"},
    {VideoRewardType::LIVES, "LivesPack", "❤️", "5 lives", "SuccessRewardAdsLives"},
    {VideoRewardType::SPINS, "SpinsPack", "🎡", "1 spin", "SuccessRewardAdsSpins"},
};

}  // namespace

StoreItem::StoreItem(std::string button_name, std::string emoji, std::string description,
                     Action on_click)
    : Box(ui::kMist, ui::kButtonRadius, Layout::Row(ui::kGap, ui::kGap)) {
  Add<Emoji>({.margin = {8, 0}}, std::move(emoji), 104);
  Add<Label>({.name = "DescriptionText", .width = kFill}, std::move(description),
             ui::Left(ui::OnPaper(ui::kButtonText)));
  const Action click = [on_click = std::move(on_click)] {
    PlayFeedback(ui::kTapSound);
    Call(on_click);
  };
  Add<ui::Button>({.name = std::move(button_name), .height = ui::kIconButtonSize}, Tr("Watch"),
                  click, ui::kAction, "smart_display")
      .SetSound("");
}

StoreController::StoreController()
    : panel_(Add<ui::Dialog>({.name = "StorePanel"}, "🛍️", Tr("Store"),
                             Tr("Watch a short video to top up."))),
      notice_(Add<DialogueGenral>()) {
  SetSize(kFill, kFill);
  SetOverlay();
  auto& balances = panel_.body().Add<Box>(ui::kBrand, ui::kButtonRadius, Layout::Row(18, ui::kGap));
  for (const Currency currency : {Currency::kHints, Currency::kLives, Currency::kSpins}) {
    balances.Add<WalletPill>(currency);
  }
  for (const StorePack& pack : kPacks) {
    panel_.body().Add<StoreItem>(pack.name, pack.icon, Tr(pack.description),
                                 [this, pack] { OnPackBuy(pack.type, pack.success); });
  }
  ui::Button& close = panel_.AddCloseButton([this] { OnCloseBtnClicked(); });
  close.SetWidth(kFill);
}

void StoreController::Open() {
  if (is_open()) return;
  BringToFront();
  panel_.Open();
  GameTime::Stop(*this);
  opened.Emit();
}

void StoreController::OnPackBuy(VideoRewardType type, const char* success_key) {
  WatchVideoFor(*this, type, [this, success_key](int amount) {
    if (amount == 0) {
      notice_.InitNoAds();
    } else {
      PlayRewardSound();
      notice_.InitSuscessMessage(Tr("Thank you!"), Tr(success_key));
    }
    notice_.Open();
  });
}

void StoreController::OnCloseBtnClicked() {
  notice_.Close();
  GameTime::Restore(*this);
  closed.Emit();
}

}  // namespace nook
