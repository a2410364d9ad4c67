#pragma once

#include <string>

#include "core/hud/question_run.h"
#include "games/puzzles/shared/flip_card.h"
#include "games/puzzles/tic_tok/level.h"
#include "games/puzzles/tic_tok/rules.h"

namespace nook::puzzles {

class CellGrid;
class QuestionStatus;

/// What the three tic-tok puzzles share: a fresh grid for each question, in which cells are found
/// one by one until none is left or a tap is wrong.
class TicTokPuzzleBase : public QuestionRun {
 public:
  Node* NextTarget() const override;

 protected:
  TicTokPuzzleBase(std::string instruction, ScreenFactory demo, std::string help);

  /// Lays out the cells of a new question.
  void CreateTable(GridQuestion question, const CardSide& side = {});
  /// Opens the question with a flash and a sound.
  void EnableInteraction();
  /// Shows and sounds the verdict on a tap.
  virtual void ShowTap(int index, bool right) = 0;
  /// From the verdict on a solved grid going out to the grid's clearing.
  virtual float SolvedPause() const;

  Step ClearQuestion(Outcome outcome) override;

  const TicTokDataBase& data() const { return data_; }
  const GridQuestion& question() const { return question_; }
  CellGrid& grid() const { return grid_; }

 private:
  void OnTablevalueChange(int index);
  Step DestroyBoxes();

  TicTokDataBase data_;
  GridQuestion question_;
  CellGrid& grid_;
  QuestionStatus& status_;
};

/// A tic-tok puzzle whose cells show their fronts for three seconds and are then tapped from
/// memory.
class TicTokMemoryPuzzle : public TicTokPuzzleBase {
 protected:
  using TicTokPuzzleBase::TicTokPuzzleBase;

  /// Builds the grid, shows its targets, hides them, and opens the question `pause` later.
  Step ShowTilesatStartOfQuestion(GridQuestion question, float pause);
  /// Shows the next target for a moment. Taps wait until `pause` after it is hidden again.
  Step HighlightCorrectCells(float pause);
  virtual CardSide FrontOf(int index) const = 0;

 private:
  Step ShowTableCell();
  Step TurnOver(std::vector<int> cells, float seconds);
};

/// Number order: the cells are tapped in the order of the numbers that they showed.
class TicTokNumbers : public TicTokMemoryPuzzle {
 public:
  TicTokNumbers();

 protected:
  Step CreateQuestion() override;
  Step ShowHint() override;
  void ShowTap(int index, bool right) override;
  CardSide FrontOf(int index) const override;

 private:
  /// The cells of the numbers 1, 2, 3 and so on.
  std::vector<int> order_;
};

/// Odd shade: the few cells of a slightly different shade are picked out.
class TicTokPuzzleColours : public TicTokPuzzleBase {
 public:
  TicTokPuzzleColours();

 protected:
  Step CreateQuestion() override;
  Step ShowHint() override;
  void ShowTap(int index, bool right) override;

 private:
  /// Gives the cells to be found their own shade of `base`.
  void HighLightColor(Color base);

  Color odd_shade_;
};

/// Emoji memory: every cell that showed the picture is tapped, in any order.
class TicTokPuzzleGeneral : public TicTokMemoryPuzzle {
 public:
  TicTokPuzzleGeneral();

 protected:
  Step CreateQuestion() override;
  Step ShowHint() override;
  void ShowTap(int index, bool right) override;
  float SolvedPause() const override;
  CardSide FrontOf(int index) const override;

 private:
  std::string emoji_;
};

}  // namespace nook::puzzles
