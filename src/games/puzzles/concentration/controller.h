#pragma once

#include "core/hud/question_run.h"
#include "games/puzzles/concentration/level.h"

namespace nook {
class QuestionCard;
}

namespace nook::puzzles {

/// The attention game: questions that reward a close look, in one of three layouts.
class ConcentrationController : public QuestionRun {
 public:
  ConcentrationController();

  static void PlayReadySound();

 protected:
  Step CreateQuestion() override;
  Step ClearQuestion(Outcome outcome) override;

 private:
  ConcentrationData level_;
  QuestionCard& card_;
  OptionRow& options_;
};

}  // namespace nook::puzzles
