#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/fit_box.h"
#include "games/puzzles/shared/flip_card.h"

namespace nook::puzzles {

/// Square cards on a tray, scaled to the room that there is. They are counted column by column, and
/// named "Cell0", "Cell1" and so on.
class CellGrid : public FitBox {
 public:
  /// Without a handler the cells take no taps.
  explicit CellGrid(std::function<void(int index)> on_tap = {});

  /// Replaces the tray by a new one whose cells all show `side`.
  void Build(int rows, int cols, const CardSide& side = {});
  /// Takes the cells out of sight, for the game to bring them in its own way.
  void HideCells();
  /// The tray flashes, to say that the question is open.
  void FlashReady();
  /// For the present tray only.
  void SetTrayColor(Color color);
  /// Fades the tray away after `delay`. The next one may be built meanwhile.
  void FadeTray(float delay);

  FlipCard& cell(int index) const { return *cells_.at(index); }
  std::vector<Node*> cells() const { return {cells_.begin(), cells_.end()}; }

 private:
  std::function<void(int)> on_tap_;
  Node* tray_ = nullptr;
  Color tray_color_ = ui::kShade;
  std::vector<FlipCard*> cells_;
};

}  // namespace nook::puzzles
