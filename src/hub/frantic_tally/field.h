#pragma once

#include <vector>

#include "hub/board/block_board.h"
#include "ui/surfaces.h"

namespace nook::hub {

class Launcher;

/// The playing field of FRANTIC TALLY: five lanes ("Column0" to "Column4"), a board that slides
/// down them under a ceiling, the end line, and the launcher beneath that. Its rows are higher on a
/// taller screen.
class Field : public ui::Tray {
 public:
  Field();

  BlockBoard& board() const { return *board_; }
  Launcher& launcher() const { return *launcher_; }

  /// In the field's own space: the point in a column that lies so many rows above the end line.
  Vec2 AboveEndLine(int column, float rows) const;
  /// In the field's own space: the middle of a column's launch slot.
  Vec2 SlotOf(int column) const;

  /// `distance` is in the rules' board units.
  void SetSlide(float distance);
  /// Lights that lane alone, or none for Launcher::kNoColumn.
  void LightUpColumn(int column);

 private:
  void AddLanes();
  void AddCeiling();

  Vec2 pitch_;
  float end_line_y_;
  Node* slider_ = nullptr;
  BlockBoard* board_ = nullptr;
  Launcher* launcher_ = nullptr;
  std::vector<Node*> lights_;
};

}  // namespace nook::hub
