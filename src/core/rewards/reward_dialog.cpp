/*
 * Builds the strip that pictures a reward and the dialog that announces one. Nothing is granted
 * here, so the caller has to pay as well as call Display.
 */
#include "core/rewards/reward_dialog.h"

#include "core/dialogs/dialogue_genral.h"
#include "core/economy/video_reward.h"
#include "engine/widgets/effects.h"
#include "ui/ui.h"

namespace nook {

RewardStrip::RewardStrip(Reward reward, std::string caption)
    : Box(ui::kMist, ui::kButtonRadius, Layout::Row(20, {40, ui::kGap})) {
  if (!caption.empty())
    Add<Label>({.width = kFill}, std::move(caption), ui::Left(ui::Soft(ui::kBody)));
  Add<Emoji>(EmojiOf(reward.type), 88);
  Add<Label>({.name = "Amount"}, std::to_string(reward.amount),
             ui::OnPaper(ui::kQuestion).OneLine());
}

void Celebrate(ui::Dialog& dialog) {
  // Half the card's height above the dialog's centre is the top edge of a centred card, where the
  // confetti starts.
  const Vec2 top = dialog.WorldRect().centre() - Vec2{0, dialog.card().size().y / 2};
  PlayConfetti(dialog, top).SendToBack();
}

void RewardDialogBoxController::Display(Reward reward, std::string message, bool doubled) {
  SetName("RewardDialog");
  SetPicture("🎉");
  SetTitle(std::move(message));
  title().SetFontSize(ui::kQuestion.size);
  Node& strip = body().Add<RewardStrip>(reward);
  // Adds the mark and no more: the amount must come already doubled, as
  // DailyRewardsManager::Collect passes it.
  if (doubled) {
    strip.Add<Box>({.name = "Twice"}, ui::kHint, kRound, Layout::Stack({26, 6}))
        .Add<Label>(Tr("Doubled"), ui::OnPaper(ui::kNote));
  }
  AddOkButton(*this);
  Open();
  PlayRewardSound();
  Celebrate(*this);
}

}  // namespace nook
