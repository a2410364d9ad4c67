/*
 * Adds to a question run what the math puzzles share: the opening instruction, the sub-level label
 * and the saving of progress, which types without sub-levels skip.
 */
#include "games/puzzles/math/math_puzzle_base.h"

#include "core/hud/hud_controller.h"
#include "core/settings/static_datas.h"

namespace nook::puzzles {

void MathPuzzleBase::SetMathPlan(const MathsPuzzleDataBase& data, RunPlan plan) {
  // Reading the flag also clears it, even when the data has no instruction, so a Continue affects
  // one run only.
  const bool continued = std::exchange(StaticDatas::isContinueButton(), false);
  if (data.isInstructionOn && !continued) plan.instruction = data.instructionMessage;
  SetPlan(std::move(plan));
}

void MathPuzzleBase::OnStart() {
  QuestionRun::OnStart();
  hud().HideShowLevelLabel(sub_levels_ > 0, sub_level_ + 1, sub_levels_);
}

void MathPuzzleBase::OnCorrect() {
  if (sub_levels_ == 0) return;
  StaticDatas::SetTotalQuestionOfMathPuzzle(StaticDatas::GetGameLevel(), corrects());
}

void MathPuzzleBase::OnAnswered(int next_question) {
  if (sub_levels_ == 0) return;
  StaticDatas::SetLastQuestionOfMathPuzzle(StaticDatas::GetGameLevel(), next_question);
}

}  // namespace nook::puzzles
