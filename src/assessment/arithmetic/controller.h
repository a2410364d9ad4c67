#pragma once

#include "assessment/arithmetic/level.h"
#include "assessment/arithmetic/rules.h"
#include "assessment/frame/answer_field.h"
#include "assessment/frame/test_frame.h"

namespace nook::assessment {

/// The mental arithmetic test: calculations in an adaptive order, with typed answers.
class MathCalculationController : public TestFrame {
 public:
  MathCalculationController();

  /// The item in play, while the run lasts.
  const MathCalculation& item() const { return data_.CalculationData[*walk_.item()]; }

 private:
  Step StartTest() override;
  Step AskItem();

  const MathCalculationData data_;
  ItemWalk walk_;

  Node& question_card_;
  Label& question_text_;
  AnswerField& answer_field_;
};

}  // namespace nook::assessment
