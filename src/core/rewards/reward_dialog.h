#pragma once

#include <string>

#include "core/economy/reward.h"
#include "ui/dialog.h"

namespace nook {

/// A reward's picture and amount on a pale strip, for a dialog.
class RewardStrip : public Box {
 public:
  explicit RewardStrip(Reward reward, std::string caption = {});
};

/// Throws confetti up from behind a dialog's card.
void Celebrate(ui::Dialog& dialog);

/// Tells the player what they got, under a shower of confetti.
class RewardDialogBoxController : public ui::Dialog {
 public:
  void Display(Reward reward, std::string message, bool doubled = false);
};

}  // namespace nook
