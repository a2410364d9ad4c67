#pragma once

#include "core/catalogue/game_module.h"
#include "games/words/love_hate/level.h"
#include "games/words/quiz/pair_picker.h"

namespace nook::words {

/// LOVE - HATE: words are paired with their opposites. Each pair is a question to the HUD, but one
/// timer and one payment for hints cover them all.
class LoveHateController : public PairPicker {
 public:
  LoveHateController();

 private:
  explicit LoveHateController(const ILikeData& level);

  void OnStart() override;
  Step CreateQuestion() override;
  void OnPairJudged(bool right) override;
  void OnTimerEnd() override;
  Step ClearQuestion(Outcome outcome) override;
};

GameModule LoveHateGame();

}  // namespace nook::words
