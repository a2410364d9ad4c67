#pragma once

#include "engine/scene/node.h"
#include "games/words_timed/frame/game_reward.h"

namespace nook {
class Label;
namespace ui {
class Stars;
}
}  // namespace nook

namespace nook::words_timed {

/// The end of a level: an invitation to try again, or the stars and bonus hints of a win.
class GameOverPanel : public Node {
 public:
  /// `level` counts from 0.
  explicit GameOverPanel(int level);

  void ShowTryAgain(bool time_ran_out);
  /// Shows a win whose reward is already paid. Without `next` there is no button for it.
  void ShowWin(const GameReward& reward, float time_taken, Action next);

 private:
  void BuildBonus(Node& facts);
  void BuildButtons(Action next);
  void PopIn(Label& title);

  Step DisplayGameWinScreen(ui::Stars* stars, Label* praise);
  void DisplayRewardedHints();
  void DisplayGameOverButtons();
  void OnWatchVideoReward();
  void OnVideoRewardCompleted();

  const int level_;
  Node& content_;
  Node& buttons_;
  GameReward reward_;
  Label* bonus_text_ = nullptr;
};

}  // namespace nook::words_timed
