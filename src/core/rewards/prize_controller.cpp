/*
 * Lists the possible prizes, draws one when the player opens the box, and grants it when the video
 * has been answered. The dialog stays the same throughout: ShowPrize swaps its contents for the
 * prize instead of opening another.
 */
#include "core/rewards/prize_controller.h"

#include "core/dialogs/dialogue_genral.h"
#include "core/economy/video_reward.h"
#include "core/rewards/reward_dialog.h"
#include "ui/ui.h"

namespace nook {
namespace {

constexpr Reward kPrizes[] = {
    {RewardType::HINT, 25}, {RewardType::HEART, 5}, {RewardType::EXTRA_SPIN, 1}};

}  // namespace

PrizeController::PrizeController()
    : Dialog("🎁", Tr("Prize box"), Tr("One of these is inside. Watch a video to open it.")) {
  SetName("PrizeDialog");
  Node& choices = body().AddRow(16);
  for (const Reward& prize : kPrizes) choices.Add<RewardStrip>({.width = kFill}, prize);
  AddCloseButton();
  open_button_ = &buttons().Add<ui::Button>(
      {.name = "OpenPrize", .width = kFill}, Tr("Open the box"),
      [this] { OnPrizeOpenButtonClicked(); }, ui::kAction, "smart_display");
}

void PrizeController::OnPrizeOpenButtonClicked() {
  // Keeps a second press from drawing and asking again.
  open_button_->SetEnabled(false);
  // Drawn before the video and copied into the answer, so that the prize granted and the prize
  // shown are the same.
  const Reward prize = engine().random().Pick(kPrizes);
  // The service owns the request, so that a slow video pays even if the box has been closed.
  AdsManager& ads = AdsManager::Instance();
  const auto answered = [prize, self = Handle<PrizeController>(this)](int) {
    prize.Grant();
    if (self) self->ShowPrize(prize);
  };
  ads.ShowRewardBasedVideo(ads, answered, VideoRewardType::HINTS);
}

void PrizeController::ShowPrize(Reward prize) {
  SetPicture("🎉");
  SetMessage(Tr("Look what was inside!"));
  body().DestroyChildren();
  ui::GrowIn(body().Add<RewardStrip>(prize));
  // This removes the button behind open_button_, which must not be used from here on.
  buttons().DestroyChildren();
  AddOkButton(*this);
  PlayRewardSound();
  Celebrate(*this);
}

}  // namespace nook
