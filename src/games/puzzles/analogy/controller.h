#pragma once

#include "core/hud/question_run.h"
#include "games/puzzles/analogy/level.h"

namespace nook::puzzles {

class AnalogyBoard;

/// The analogy game and test: the player picks the fourth term.
class ReasoningAnalogyController : public QuestionRun {
 public:
  explicit ReasoningAnalogyController(ReasoningAndCalculationData level);

 protected:
  Step CreateQuestion() override;
  Step ClearQuestion(Outcome outcome) override;
  void CheckSelectedAnswer(int index) override;

 private:
  const ReasoningAndCalculationQuestion& question() const {
    return level_.storyQuestionDatas[question_number()];
  }

  ReasoningAndCalculationData level_;
  AnalogyBoard& board_;
  OptionRow& options_;
};

}  // namespace nook::puzzles
