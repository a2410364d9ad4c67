#pragma once

#include <string>
#include <vector>

#include "core/hud/question_run.h"
#include "games/puzzles/shapes/level.h"

namespace nook::puzzles {

class CellGrid;
class FlipCard;
class SequenceRow;

/// What the three shape puzzles share: picture options that take one tap, from the moment they
/// begin to appear.
class ShapePuzzleBase : public QuestionRun {
 public:
  Node* NextTarget() const override;

 protected:
  ShapePuzzleBase(const ShapePuzzleDataBase& data, ScreenFactory demo, std::string help);

  /// Grows the options in, takes taps at once, and starts the timer after `ready_after` seconds.
  Step Offer(std::vector<FlipCard*> options, int correct_choice, float interval, float ready_after);
  /// Shows what the puzzle gives away after an answer.
  virtual void ShowSelectedItemInfo(bool right) = 0;
  /// Takes the shapes and options away.
  virtual Step ClearOptions();

  Step ClearQuestion(Outcome outcome) override;
  Step ShowHint() override;
  void CheckSelectedAnswer(int index) override;

  const ShapeCategoryContainer& categories() const { return categories_; }
  FlipCard& right_option() const { return *options_.at(correct_choice_); }

 private:
  ShapeCategoryContainer categories_;
  std::vector<FlipCard*> options_;
  int correct_choice_ = 0;
};

/// Shape memory: a picture is shown, turned over, and then picked from four.
class DisplayShapesController : public ShapePuzzleBase {
 public:
  DisplayShapesController();

 protected:
  Step CreateQuestion() override;
  void ShowSelectedItemInfo(bool right) override;
  Step ClearOptions() override;

 private:
  /// These two bring the card in face up, and turn it over.
  void CreateQuestionShapes(const std::string& shape);
  void HideQuestionImages();

  FlipCard& card_;
  Node& option_holder_;
};

/// Odd one out: the picture that occurs only once.
class ShapeDifferenceController : public ShapePuzzleBase {
 public:
  ShapeDifferenceController();

 protected:
  Step CreateQuestion() override;
  void ShowSelectedItemInfo(bool right) override;
  Step ClearOptions() override;

 private:
  CellGrid& grid_;
};

/// Shape sequence: the picture that belongs in the blank of a row.
class ShapeSequanceController : public ShapePuzzleBase {
 public:
  ShapeSequanceController();

 protected:
  Step CreateQuestion() override;
  void ShowSelectedItemInfo(bool right) override;
  Step ClearOptions() override;

 private:
  explicit ShapeSequanceController(const ShapeSequancesData& data);

  std::vector<ShapePattern> patterns_;
  SequenceRow& row_;
  Node& option_holder_;
};

}  // namespace nook::puzzles
