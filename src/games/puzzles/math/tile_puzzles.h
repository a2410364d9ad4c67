/*
 * Declares the two math puzzles that are played by tapping tiles. Each loads its data and adds its
 * board to the background in the constructor, then keeps references to those nodes while the
 * question steps inherited from the base fill and clear them.
 */
#pragma once

#include "games/puzzles/math/math_puzzle_base.h"
#include "games/puzzles/math/rules.h"

namespace nook {
class Label;
}

namespace nook::puzzles {

class CellGrid;
class FlipCard;
class QuestionStatus;
class SumBoard;

/// A sum with one number too many, which the player taps.
class MathsPuzzleEliminateNumber : public MathPuzzleBase {
 public:
  MathsPuzzleEliminateNumber();

  Node* NextTarget() const override;

 protected:
  Step CreateQuestion() override;
  Step ClearQuestion(Outcome outcome) override;
  Step ShowHint() override;
  void CheckSelectedAnswer(int index) override;
  void OnCorrect() override;

 private:
  const EliminateTheNumberQuestion& question() const { return questions_[question_number()]; }

  std::vector<EliminateTheNumberQuestion> questions_;
  SumBoard& board_;
  QuestionStatus& status_;
};

/// Scattered numbers, to be tapped in ascending or descending order.
class AscendingDescendingOrder : public MathPuzzleBase {
 public:
  AscendingDescendingOrder();

  Node* NextTarget() const override;

 protected:
  Step CreateQuestion() override;
  Step ClearQuestion(Outcome outcome) override;
  Step ShowHint() override;
  void CheckSelectedAnswer(int index) override;

 private:
  // Needs at least one cell of the current question to be untapped.
  FlipCard& NextCell() const;
  std::vector<Node*> UsedCells() const;

  AscendingDescendingOrderData data_;
  // Replaced by each CreateQuestion; number i lies in the cell at position i of cellNos.
  AscendingDescendingQuestion question_;
  Label& heading_;
  CellGrid& grid_;
  QuestionStatus& status_;
  // Right taps in the current question, which is complete when they equal its numbers.
  int tapped_ = 0;
};

}  // namespace nook::puzzles
