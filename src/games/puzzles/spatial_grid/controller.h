#pragma once

#include "core/hud/question_run.h"
#include "games/puzzles/spatial_grid/level.h"

namespace nook::puzzles {

class CellGrid;
class OwnLives;

/// The spatial grid game and test: cells light up for a second and are then tapped from memory. It
/// has three lives of its own, and counts the grids that were cleared without losing one.
class SpatialTicTacController : public QuestionRun {
 public:
  explicit SpatialTicTacController(TicTacData level);

  Node* NextTarget() const override;

 protected:
  Step CreateQuestion() override;
  Step ClearQuestion(Outcome outcome) override;
  Step ShowHint() override;

 private:
  /// Brings the cells in, and ends when the marked ones should light up.
  Step ShowTableCell();
  Step HighlightCorrectCells();
  Step UnLightCorrectCells();
  void OnTablevalueChange(int index);

  TicTacData level_;
  GridQuestion question_;
  OwnLives& lives_;
  CellGrid& grid_;
  bool faultless_ = true;
};

}  // namespace nook::puzzles
