/*
 * Turns one entry of kOffers into a dialog whose items can be had for a video. The public openers
 * differ in the index they hand to Show, which fills the dialog and opens it. An item's button
 * goes through WatchVideo, which is static and keeps no pointer to the dialog, so it also serves
 * callers that have none.
 */
#include "core/rewards/offer_controller.h"

#include <array>

#include "core/economy/store_controller.h"
#include "core/economy/video_reward.h"
#include "core/economy/wallet_bar.h"
#include "core/menu/main_menu.h"
#include "core/rewards/reward_dialog.h"
#include "core/settings/static_datas.h"
#include "ui/ui.h"

namespace nook {
namespace {

using enum RewardType;

struct Offer {
  const char* emoji;
  const char* title;
  const char* text;
  // Unused places are zero, which is NONE, and Show skips them.
  std::array<RewardType, 3> items;
};

constexpr Offer kOffers[] = {
    {"💖", "Free lives", "Keep playing after a slip.", {HEART}},
    {"🍀", "Feeling lucky?", "Take another turn at the wheel.", {EXTRA_SPIN}},
    {"🎁", "Take your pick", "A short video earns any of these.", {HINT, HEART, EXTRA_SPIN}},
    {"✨", "Free hints", "A little help for the hard ones.", {HINT}},
    {"🎒", "Stock up", "Be ready for the next level.", {HINT, HEART}},
};
// The offers from this index to the end must hold HINT, because ShowStoreBackOffer draws among
// them. An offer put in before it moves the index.
constexpr int kHintsOffer = 3;

}  // namespace

OfferController::OfferController(MainMenu& menu) : menu_(menu) { SetName("Offer"); }

void OfferController::ShowOffer() { Show(engine().random().Index(kOffers)); }

void OfferController::ShowStoreBackOffer() {
  Show(engine().random().Range(kHintsOffer, Count(kOffers)));
}

void OfferController::ShowHintsOfferOnStoreBack() { Show(kHintsOffer); }

void OfferController::WatchVideo(MainMenu& menu, RewardType type, Action on_earned) {
  const VideoPack& pack = VideoPack::Of(type);
  // The answer comes later and holds references, so the menu and the pack must outlive the video.
  WatchVideoFor(menu, pack.video, [&menu, &pack, on_earned](int amount) {
    // With nothing earned, on_earned does not run, so the offer that asked stays open behind the
    // notice.
    if (amount == 0) {
      DialogueGenral& notice = menu.NewDialog();
      notice.InitNoAds();
      notice.Open();
      return;
    }
    Call(on_earned);
    menu.NewDialog<RewardDialogBoxController>().Display({pack.type, amount}, Tr(pack.success));
  });
}

// Adds to the body without clearing it, so a dialog takes one call.
void OfferController::Show(int offer) {
  StaticDatas::isShowedOffer() = true;
  SetPicture(kOffers[offer].emoji);
  SetTitle(Tr(kOffers[offer].title));
  SetMessage(Tr(kOffers[offer].text));
  for (const RewardType type : kOffers[offer].items) {
    if (type != NONE) AddItem(type);
  }
  Node& balances =
      Add<Box>({.align = Align::kBottom, .margin = 64}, ui::kInk, kRound, Layout::Row(12, 12));
  balances.Add<WalletPill>(Currency::kHints);
  balances.Add<WalletPill>(Currency::kLives);
  ui::Button& close = AddButton(Tr("Not now"), nullptr, ui::kMist);
  close.SetName("Close");
  close.OnBack([this] { Close(); });
  Open();
}

void OfferController::AddItem(RewardType type) {
  // The video may end after this dialog is gone; the handle is then empty and closing does
  // nothing.
  const Action close = [self = Handle<OfferController>(this)] {
    if (self) self->Close();
  };
  body().Add<StoreItem>(VideoPack::Of(type),
                        [this, type, close] { WatchVideo(menu_, type, close); });
}

}  // namespace nook
