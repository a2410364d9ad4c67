#pragma once

#include <string>

#include "core/game_over/game_over_status.h"
#include "core/game_over/run_result.h"
#include "engine/scene/node.h"

namespace nook {

class LoadingOverlay;
class WalletBar;
namespace ui {
class Button;
class Stars;
}  // namespace ui

/// The end of a HUD game's run. It counts up a result that is already stored and paid, shows the
/// reward, and then those of the buttons "DoubleReward", "Home", "Restart", "Continue" and "Next"
/// that apply. It is made hidden.
class GameOverController : public Node {
 public:
  GameOverController();

  void ShowScore(const RunResult& result);
  /// Shows the screen without a score, as simply won or lost.
  void Display(GameOverStatus status);
  const RunResult& result() const { return result_; }

 private:
  class ScoreLine;
  class RewardTile;

  void AddScoreCard();
  void AddButtons();
  Step CountUp();
  Step ShowCorrect();
  Step ShowWrong();
  Step ShowPercentage();
  void PopUpStars();
  void ShowReward();
  void ShowButtons();

  void OnRewardDoubleButtonClicked();
  void OnRewardDouble_VideoCompleted(int amount);
  void OnNextButtonClicked();
  void OnRestartButtonClicked();
  void OnContinueButtonClicked();
  void OnHomeButtonClicked();
  void LeaveFor(const std::string& scene);
  void OnQuit() override;

  Node& menu_;
  LoadingOverlay& loading_;
  WalletBar* wallet_ = nullptr;
  ui::Stars* stars_ = nullptr;
  ScoreLine* correct_ = nullptr;
  ScoreLine* wrong_ = nullptr;
  ScoreLine* percentage_ = nullptr;
  RewardTile* hints_won_ = nullptr;
  RewardTile* lives_won_ = nullptr;
  Node* reward_double_ = nullptr;
  Node* buttons_ = nullptr;

  std::string game_name_;
  int level_ = 0;
  RunResult result_;
};

}  // namespace nook
