/*
 * Sells rewards for watched videos from a panel and reports how each video ended. A click on a
 * pack asks for its video, the wallet is paid on the way back, and the answer then opens one
 * shared notice with thanks or with the news that there was no reward. Opening stops game time and
 * the close handler restores it, so the panel has to be left through that handler.
 */
#include "core/economy/store_controller.h"

#include "core/economy/reward.h"
#include "core/economy/video_reward.h"
#include "core/economy/wallet_bar.h"
#include "core/helpers/game_time.h"
#include "core/settings/volumes.h"
#include "ui/ui.h"

namespace nook {
namespace {

constexpr float kStickerDegrees = -6;

void AddSaleSticker(Node& item, const char* sale_title) {
  auto& sticker = item.Add<Box>({.name = "SaleSticker", .at = Vec2{90, 0}}, ui::kHint, kRound,
                                Layout::Stack({20, 2}));
  sticker.Add<Label>({.name = "StickerText"}, Tr(sale_title), ui::OnPaper(ui::kCaption).OneLine());
  sticker.SetRotation(kStickerDegrees);
}

}  // namespace

StoreItem::StoreItem(const VideoPack& pack, Action on_click)
    : Box(ui::kMist, ui::kButtonRadius, Layout::Row(ui::kGap, ui::kGap)) {
  Add<Emoji>({.margin = {8, 0}}, EmojiOf(pack.type), 104);
  Add<Label>({.name = "DescriptionText", .width = kFill}, Tr(pack.description),
             ui::Left(ui::OnPaper(ui::kButtonText)).OneLine());
  const Action click = [on_click = std::move(on_click)] {
    PlayFeedback(ui::kTapSound);
    Call(on_click);
  };
  Add<ui::Button>({.name = pack.name, .height = ui::kIconButtonSize}, Tr("Watch"), click,
                  ui::kAction, "smart_display")
      .SetSound("");
  if (pack.sale_title != nullptr) AddSaleSticker(*this, pack.sale_title);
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
  for (const VideoPack& pack : VideoPack::All()) {
    // The lambda keeps a reference to the pack, which stays valid because All() spans a static
    // table.
    panel_.body().Add<StoreItem>(pack, [this, &pack] { OnPackBuy(pack); });
  }
  ui::Button& close = panel_.AddCloseButton([this] { OnCloseBtnClicked(); });
  close.SetWidth(kFill);
  close.SetIcon("");
  close.SetText(Tr("Close"));
}

void StoreController::Open() {
  // Ignoring a second call keeps the stopping of game time paired with one restore on closing.
  if (is_open()) return;
  BringToFront();
  panel_.Open();
  GameTime::Stop(*this);
}

void StoreController::OnPackBuy(const VideoPack& pack) {
  // WatchVideoFor answers only while this node still exists, so the callback can hold a plain
  // pointer to it.
  WatchVideoFor(*this, pack.video,
                [this, &pack](int amount) { OnVideoRewardCompleted(pack, amount); });
}

void StoreController::OnVideoRewardCompleted(const VideoPack& pack, int amount) {
  // The wallet has already been paid by now, so the amount only decides which notice to show and
  // must not be added again.
  if (amount == 0) {
    notice_.InitNoAds();
  } else {
    PlayRewardSound();
    notice_.InitSuscessMessage(Tr("Thank you!"), Tr(pack.success));
  }
  notice_.Open();
}

void StoreController::OnCloseBtnClicked() {
  // The notice is a dialog of its own and would otherwise stay up after the panel has gone.
  notice_.Close();
  // Restored before the signal, so listeners run after the store has given up its hold on game
  // time.
  GameTime::Restore(*this);
  closed.Emit();
}

}  // namespace nook
