#pragma once

#include <vector>

#include "engine/widgets/shapes.h"
#include "hub/connect/rules.h"

namespace nook::hub {

struct SkinLook;

/// The picture of a CONNECT board: cells, lines, and dots that carry a letter as well as a colour.
class LineBoardView : public Node {
 public:
  static constexpr float kSide = 940;

  explicit LineBoardView(const LineBoard& board);

  /// In the view's own space.
  Vec2 GetBlockPosition(int cell) const;
  /// kNoCell outside the board.
  int CellAt(Vec2 world) const;

  /// Builds the cells of the board's present level.
  void LoadBoard();
  /// Tints the cells under the lines and puts stars on the dots that are joined.
  void RefreshBoard(const SkinLook& skin);
  /// A glow under the finger that drags this colour; 0 for none.
  void ShowFinger(int color, Vec2 world);
  /// Sparks from both dots of a colour.
  void CelebrateLine(int color);
  /// A ripple from the top left corner to the bottom right.
  Tween PlayWave();

 private:
  Vec2 cell_size() const;
  void DrawLines(Canvas& canvas) const;
  void DrawDots(Canvas& canvas) const;

  const LineBoard& board_;
  Node& cells_;
  Node& glow_;
  /// By colour, from 1.
  std::vector<bool> starred_;
};

}  // namespace nook::hub
