/*
 * Runs a turn of the wheel from payment to prize. A press takes a free spin or, failing that,
 * hints; the buttons then stay locked until the wheel lands and GetReward hands the slice to
 * WinReward. WinReward both pays the wallet and shows the message. The spin button's label depends
 * on the wallet's spins and on menu_.memory.paid_spins, so it is refreshed when either changes.
 */
#include "core/rewards/spin_wheel_controller.h"

#include "core/economy/video_reward.h"
#include "core/economy/wallet.h"
#include "core/economy/wallet_bar.h"
#include "core/helpers/translate.h"
#include "core/rewards/offer_controller.h"
#include "core/rewards/reward_dialog.h"
#include "core/settings/static_datas.h"
#include "ui/ui.h"

namespace nook {
namespace {

using enum SpinWheelRewardType;

constexpr int kBundleLives = 5;
constexpr int kBundleHints = 40;
// JACK_PORT must stay out of this list: GetJackPort passes its pick back to WinReward, which would
// otherwise call it again.
constexpr std::pair<SpinWheelRewardType, int> kJackpots[] = {
    {HINT, 40}, {HEART, 5}, {HINT_HEART, 5}, {EXTRA_SPIN, 1}};

/// Takes one of the free spins, if there is one.
bool SpinUsed() {
  if (StaticDatas::SpinsInfo() <= 0) return false;
  Wallet::AddSpins(-1);
  return true;
}

}  // namespace

SpinWheelController::SpinWheelController(MainMenu& menu) : menu_(menu) {
  SetName("SpinWheelPanel");
  auto& bar = Add<WalletBar>([&menu] { menu.ShowHome(); });
  bar.right().Add<WalletPill>(Currency::kSpins).SendToBack();
  way_out_ = &bar.way_out();
  Add<Label>(Tr("Prize wheel"), ui::kTitle);
  wheel_ = &Add<FitBox>({.height = kFill}).Add<PrizeWheel>();
  video_button_ = &Add<ui::Button>(
      {.name = "FreeSpin"}, Tr("Watch for an extra spin"), [this] { GetFreeSpin(); }, ui::kHint,
      "smart_display");
  spin_button_ = &Add<ui::Button>({.name = "Spin"}, "", [this] { OnSpinButtonClicked(); });
  // The button was made without a text; this gives it the first one, and the wallet's signal the
  // later ones.
  UpdateSpinButton();
  Listen(Wallet::Instance().changed, [this] { UpdateSpinButton(); });
}

void SpinWheelController::OnSpinButtonClicked() {
  // The order matters: hints are asked for only when there is no free spin. If both fail, the
  // wheel stays still and PurchaseSpinChance has already shown why.
  if (!SpinUsed() && !PurchaseSpinChance()) return;
  SetSpinning(true);
  wheel_->Spin([this](const WheelSlice& slice) { GetReward(slice); });
}

void SpinWheelController::GetReward(const WheelSlice& slice) {
  SetSpinning(false);
  WinReward(slice.rewardType, slice.RewardAmount);
}

bool SpinWheelController::PurchaseSpinChance() {
  if (!Wallet::SpendHints(Price())) {
    ShowPurchaseDialog();
    return false;
  }
  // Counted after the hints are spent, so a refused purchase does not raise the price. The price
  // goes 50, 75, 100 and so on.
  ++menu_.memory.paid_spins;
  // A refresh during SpendHints would still show the old price, so the label is set again after
  // the count has gone up.
  UpdateSpinButton();
  return true;
}

void SpinWheelController::WinReward(SpinWheelRewardType type, int amount) {
  switch (type) {
    case NONE:
      ShowRewardMessage(Tr("BAD LUCK \nTRY AGAIN"), RewardType::NONE, 0);
      // Returns, so as to skip the reward sound at the end.
      return PlaySound("Wrong2");
    case JACK_PORT:
      // The inner WinReward plays the reward sound, so breaking here would play it twice.
      return GetJackPort();
    case HINT:
      Wallet::AddHints(amount);
      ShowRewardMessage(Tr("YOU WIN {} HINTS", amount), RewardType::HINT, amount);
      break;
    case HEART:
      Wallet::AddLives(amount);
      ShowRewardMessage(Tr("YOU WIN {} HEARTS", amount), RewardType::HEART, amount);
      break;
    case HINT_HEART:
      Wallet::AddLives(kBundleLives);
      Wallet::AddHints(kBundleHints);
      // The text names 5 and 40 outright, so it must change along with kBundleLives and
      // kBundleHints. The amount passed on is for the dialog; the payment does not depend on it.
      ShowRewardMessage(Tr("YOU WIN 5 HEARTS 40 HINTS"), RewardType::HINT_HEART, amount);
      break;
    case EXTRA_SPIN:
      Wallet::AddSpins(1);
      ShowRewardMessage(Tr("YOU WIN {} Extra Spin", amount), RewardType::EXTRA_SPIN, amount);
      break;
  }
  PlayRewardSound();
}

void SpinWheelController::GetJackPort() {
  PlaySound("JackPot");
  const auto [type, amount] = engine().random().Pick(kJackpots);
  WinReward(type, amount);
}

void SpinWheelController::GetFreeSpin() {
  WatchVideoFor(*this, VideoRewardType::SPINS, [this](int amount) {
    // An answer of 0 means that nothing was earned, and no message appears.
    if (amount > 0) ShowRewardMessage(Tr("YOU GOT 1 EXTRA SPIN"), RewardType::EXTRA_SPIN, 1);
  });
}

void SpinWheelController::ShowPurchaseDialog() {
  // Both actions hold the menu and not this page, so that they do not depend on the page once the
  // store is showing.
  const Action go_to_shop = [&menu = menu_] {
    menu.ShowStore([&menu] { menu.NewDialog<OfferController>(menu).ShowStoreBackOffer(); });
  };
  DialogueGenral& dialog = menu_.NewDialog();
  dialog.Init(go_to_shop, Tr("OUT OF HINTS"), Tr("NOT ENOUGH HINTS \n CHECK OUT HINTS IN STORE"));
  dialog.Open();
}

void SpinWheelController::ShowRewardMessage(std::string message, RewardType icon, int amount) {
  DialogueGenral& dialog = menu_.NewDialog();
  dialog.InitSpinWheel(Tr("REWARD"), std::move(message), icon, amount);
  dialog.Open();
  // An amount of 0 comes with NONE, the losing slice, which gets its picture and no confetti.
  if (amount > 0) {
    Celebrate(dialog);
  } else {
    dialog.SetPicture(EmojiOf(RewardType::NONE));
  }
}

void SpinWheelController::SetSpinning(bool spinning) {
  // The way out is locked too, so that the player cannot leave by it while a paid turn is running.
  for (ui::Button* button : {way_out_, video_button_, spin_button_}) button->SetEnabled(!spinning);
}

void SpinWheelController::UpdateSpinButton() {
  const bool free = StaticDatas::SpinsInfo() > 0;
  spin_button_->SetText(free ? Tr("Spin for free") : Tr("Spin for {}", Price()));
  spin_button_->SetIcon(free ? "attractions" : "lightbulb");
}

}  // namespace nook
