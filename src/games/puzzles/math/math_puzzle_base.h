#pragma once

#include <string_view>
#include <vector>

#include "core/hud/question_run.h"
#include "engine/engine.h"
#include "games/puzzles/math/level.h"
#include "games/puzzles/shared/stored_level.h"

namespace nook::puzzles {

/// What the five math puzzle types share: the start, and the progress through sub-levels.
class MathPuzzleBase : public QuestionRun {
 public:
  void GotoQuestion(int number) { NextStep(number); }

 protected:
  /// Completes `plan` with the instruction, which a run begun by Continue goes without.
  void SetMathPlan(const MathsPuzzleDataBase& data, RunPlan plan);

  /// Plans a run of the sub-level that is stored under `key`, and gives its questions.
  template <class Question>
  std::vector<Question> PlanSubLevel(std::string_view file, std::string_view key,
                                     RunPlan plan = {}) {
    auto data = Load<SubLevelData<Question>>(file);
    sub_levels_ = Count(data.LevelData);
    sub_level_ = StoredIndex(key, sub_levels_);
    plan.total = kSubLevelQuestions;
    SetMathPlan(data, std::move(plan));
    return std::move(data.LevelData[sub_level_].LevelData);
  }

  void OnStart() override;
  void OnCorrect() override;
  void OnAnswered(int next_question) override;

 private:
  int sub_level_ = 0;
  /// 0 for a type that has none.
  int sub_levels_ = 0;
};

}  // namespace nook::puzzles
