#pragma once

#include "core/catalogue/game_module.h"
#include "core/hud/question_run.h"
#include "games/words/trivia/level.h"

namespace nook {
class QuestionCard;
}

namespace nook::words {

/// TRIVIA: a quiz whose levels are categories. A run goes from the category's stored question to
/// the end of that block of ten.
class TriviaController : public QuestionRun {
 public:
  TriviaController();

 private:
  /// Where the run starts and ends, by the stored progress.
  RunPlan PlanBlock() const;
  void OnStart() override;
  Step CreateQuestion() override;
  Step ClearQuestion(Outcome outcome) override;
  void OnCorrect() override;
  void OnAnswered(int next_question) override;

  int level_;
  TriviaData data_;
  QuestionCard& card_;
  OptionRow& options_;
};

GameModule TriviaGame();

}  // namespace nook::words
