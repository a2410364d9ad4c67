#pragma once

#include "games/puzzles/math/math_puzzle_base.h"

namespace nook {
class QuestionCard;
}

namespace nook::puzzles {

class EquationRow;

/// A question on a card and numbers to choose from.
class MathOptionPuzzle : public MathPuzzleBase {
 protected:
  MathOptionPuzzle(std::string_view file, std::string_view key, std::string help);

  Step CreateQuestion() override;
  Step ClearQuestion(Outcome outcome) override;

 private:
  std::vector<MathsPuzzleOptionQuestion> questions_;
  QuestionCard& card_;
  OptionRow& options_;
};

class MathPuzzleCalculation : public MathOptionPuzzle {
 public:
  MathPuzzleCalculation();
};

class MathsSequence : public MathOptionPuzzle {
 public:
  MathsSequence();
};

/// An equation whose operator slots are filled from the left, one tap and one verdict each.
class MathPuzzleOperator : public MathPuzzleBase {
 public:
  MathPuzzleOperator();

 protected:
  Step CreateQuestion() override;
  Step ClearQuestion(Outcome outcome) override;
  void CheckSelectedAnswer(int index) override;

 private:
  const MathsPuzzleMultiChoiceQuestion& question() const { return questions_[question_number()]; }
  void NextSlot(Outcome outcome);

  std::vector<MathsPuzzleMultiChoiceQuestion> questions_;
  EquationRow& equation_;
  OptionRow& options_;
  int slots_answered_ = 0;
};

}  // namespace nook::puzzles
