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

/// One line of the store: what the pack holds, and its video button.
class StoreItem : public Box {
 public:
  StoreItem(const StorePack& pack, Action on_click)
      : Box(ui::kMist, ui::kButtonRadius, Layout::Row(ui::kGap, ui::kGap)) {
    Add<Emoji>({.margin = {8, 0}}, pack.icon, 104);
    Add<Label>({.name = "DescriptionText", .width = kFill}, Tr(pack.description),
               ui::Left(ui::OnPaper(ui::kButtonText)).OneLine());
    if (pack.sale_title != nullptr) {
      Add<Box>({.name = "SaleSticker"}, ui::kHint, kRound, Layout::Stack({16, 4}))
          .Add<Label>(Tr(pack.sale_title), ui::OnPaper(ui::kCaption));
    }
    Add<ui::Button>({.name = pack.name, .height = ui::kIconButtonSize}, Tr("Watch"),
                    std::move(on_click), ui::kAction, "smart_display")
        .SetSound("");
  }
};

}  // namespace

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
    panel_.body().Add<StoreItem>(pack, [this, pack] { OnPackBuy(pack.type, pack.success); });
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
  PlayFeedback(ui::kTapSound);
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
