#pragma once

#include <string>

#include "ui/dialog.h"

namespace nook {

enum class RewardType { NONE, HINT, HEART, HINT_HEART, EXTRA_SPIN };

/// An amount of hints, lives or spins.
struct Reward {
  RewardType type = RewardType::NONE;
  int amount = 0;

  /// Adds it to the wallet. NONE and HINT_HEART name no single counter, and add nothing.
  void Grant() const;
};

/// The picture of a kind of reward.
std::string EmojiOf(RewardType type);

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
