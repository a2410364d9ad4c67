#pragma once

#include "ui/dialog.h"

namespace nook::arcade::oneline {

inline constexpr int kHintPrice = 25;

/// The game's own hint counter. Only PopupHint shows it; hints in play are paid from the wallet.
class GameDefine : public Node {
 public:
  /// Stores the counter, with its default when there is none yet.
  GameDefine() { SetHintCount(hintCount()); }

  int hintCount() const;
  /// A count below 0 is refused.
  void SetHintCount(int count);

  Signal<> OnHintCountChange;
};

/// A question to put before a hint is bought. The game window does without it.
class PopupHint : public ui::Dialog {
 public:
  PopupHint(GameDefine& define, Action use_hint);

 private:
  void UseHint();

  GameDefine& define_;
  Action use_hint_;
  ui::Dialog& popup_reward_video_;
};

}  // namespace nook::arcade::oneline
