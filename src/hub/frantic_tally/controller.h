#pragma once

#include "hub/board/number_screen.h"
#include "hub/frantic_tally/rules.h"

namespace nook::hub {

class Field;
class GuideFinger;

/// The screen of FRANTIC TALLY: launching, the sliding board and its end line, the coin, free props
/// and the guide through the first four launches.
class Game2Manager final : public NumberScreen {
 public:
  explicit Game2Manager(Hub& hub);

  G2BoardGenerator& game() override { return model_; }
  void SetPaused(bool paused) override;

 private:
  void RefreshMap() override;
  int MarkedCell() const override { return model_.CoinIndex(); }
  void OnMerged(int combo, int coin) override;
  void OnFalling(int coin) override;
  void OnMoveEnded() override;
  void OnPropChosen(Prop prop) override;
  std::string HintFor(Prop prop) const override;
  void OnContinue() override;
  void OnGameOver() override { SetStarted(false); }
  void OnPauseDialog(bool opened) override { SetPaused(opened); }

  bool IsHeld() const;
  /// The props do nothing before the first launch of a run, and while it is paused.
  void SetStarted(bool started);
  void OnTouchMap(Vec2 world);
  void OnClickBox(int column);
  int FollowGuide(int column);
  void OnClickProp(Prop prop);

  Step Launch(int cell, int number);
  Step UseProp(Prop prop, int cell);
  /// Settles the chain, and then puts a new coin on the board if it has none.
  Chain SettleChainAndRollCoin(std::optional<Merge> merge);
  Step PlayChainAndRollCoin(Chain chain);

  void DownMap(float seconds);
  void BackMap(float distance);
  void SetSlide(float distance);
  /// Shows the coin in that cell, or hides it for kNoCell.
  void OnRandomCoin(int cell);
  void ShowGreetingMessage(int combo);
  void ShowTxtTips(std::string text);
  float RowsAside() const;
  void ShowGuide();

  G2BoardGenerator model_;
  Field* field_ = nullptr;
  Node* coin_ = nullptr;
  Node* hint_card_ = nullptr;
  Label* hint_ = nullptr;
  Node* rules_ = nullptr;
  GuideFinger* finger_ = nullptr;

  bool started_ = false;
  bool paused_ = false;
  int guide_step_ = 0;
  Tween push_;
  float push_goal_ = 0;
};

}  // namespace nook::hub
