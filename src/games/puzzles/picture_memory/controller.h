#pragma once

#include "core/hud/question_run.h"
#include "games/puzzles/picture_memory/level.h"

namespace nook {
class QuestionCard;
}

namespace nook::puzzles {

/// Picture memory: a picture for five seconds, then questions about it. Neither a wrong answer nor
/// a time-out costs a life.
class MemoryCircleController : public QuestionRun {
 public:
  MemoryCircleController();

  /// Shows a notice over the game for a second.
  void ShowInfoPanel(std::string message);
  /// Also unlocks this level, and stores the next one under the module's name.
  void OnNextLevelButtonClicked() override;

 protected:
  Step Prelude() override;
  Step CreateQuestion() override;
  Step ClearQuestion(Outcome outcome) override;
  void CheckSelectedAnswer(int index) override;

 private:
  const MemoryQuestionData& question() const { return level_.questionDatas[question_number()]; }

  MemoryCircleData level_;
  QuestionCard& card_;
  OptionRow& options_;
};

}  // namespace nook::puzzles
