#pragma once

#include "core/catalogue/game_module.h"
#include "games/words/half_words/level.h"
#include "games/words/quiz/pair_picker.h"

namespace nook::words {

/// HALF WORDS: six words are put together again from their twelve halves. A play is one question,
/// which is right only when all six are.
class HalfWordsController : public PairPicker {
 public:
  HalfWordsController();

 private:
  explicit HalfWordsController(const HalfWordsData& level);

  Step CreateQuestion() override;
  void OnPairJudged(bool right) override;
  Step ShowHint() override;
  Step ClearQuestion(Outcome outcome) override;
};

GameModule HalfWordsGame();

}  // namespace nook::words
