#pragma once

#include "hub/board/number_screen.h"
#include "hub/merge_plus/rules.h"

namespace nook::hub {

class GuideFinger;
class LifeBar;

/// The screen of MERGE PLUS: the life bar, paid props, the heart, the first move's guide and the
/// tip for a player who is stuck.
class Game1Manager final : public NumberScreen {
 public:
  explicit Game1Manager(Hub& hub);

  Game1DataLoader& game() override { return model_; }

 private:
  void RefreshMap() override;
  int MarkedCell() const override { return model_.HeartIndex(); }
  void OnMerged(int combo, int heart) override;
  void OnMoveEnded() override;
  void OnPropChosen(Prop prop) override;
  std::string HintFor(Prop prop) const override;
  void OnContinue() override;
  int ContinuePrice() override { return model_.ContinuePrice(); }
  void OnGameOver() override { tip_armed_ = false; }
  void OnPauseDialog(bool opened) override { tip_armed_ = !opened; }

  bool TakesInput() const;
  bool MayPlayLife() const;
  void OnClickBlock(int cell);
  void OnDropLife(Vec2 world);
  void OnClickProp(Prop prop);

  Step MoveBloodToMap(int cell);
  Step UseProp(Prop prop, int cell);
  Step PlayUseProp(Prop prop, int cell);
  /// A spent heart: the cell that it raised, to what, and the chain that followed.
  struct HeartStep {
    int cell;
    int number;
    Chain chain;
  };
  /// Spends the hearts that the chains leave, each with the chain that follows from it.
  std::vector<HeartStep> SettleHearts();
  Step PlayHearts(std::vector<HeartStep> hearts);
  void OnRandomHeart(int cell);
  Vec2 StagePositionOf(int cell) const;

  void ShowGuide(bool shown);
  void CountIdleTime(float seconds);
  void ShowTip();

  Game1DataLoader model_;
  LifeBar* life_bar_ = nullptr;
  GuideFinger* finger_ = nullptr;
  Node* guide_text_ = nullptr;
  Handle<Node> heart_;
  bool tip_armed_ = true;
  float idle_seconds_ = 0;
};

}  // namespace nook::hub
