#pragma once

#include <optional>

#include "games/words/squid_shapes/level.h"

namespace nook::words {

/// A box of a piece, counted in cells from the piece's anchor: its bottom box, the leftmost if
/// there are several.
struct SquidBox {
  int right = 0;
  int down = 0;
};

/// The boxes of a shape in the order of its letters; none for a shape that has no piece.
std::vector<SquidBox> BoxesOf(SquidSlotShapeType shape);

/// The cells that a shape covers, in the same order; none when a part of it is off the board.
std::vector<int> CellsUnder(SquidSlotShapeType shape, int anchor, int width);

/// Where the pieces lie. A piece may be put wherever it fits, and is taken at its own place.
class SquidBoard {
 public:
  /// Refers to `question`, which must outlive it.
  explicit SquidBoard(const SquidQuestions& question);

  /// Moves the piece's anchor to a cell. False, and nothing changes, unless all its cells are on
  /// the board and free of given letters and other pieces.
  bool Place(int piece, int anchor);
  void ReturnToTray(int piece) { anchors_[piece].reset(); }

  /// Nothing for a piece in the tray.
  std::optional<int> AnchorOf(int piece) const { return anchors_[piece]; }
  std::vector<int> CellsOf(int piece) const;
  bool IsTaken(int piece) const;
  bool IsComplete() const;
  /// The letter in every cell; empty for a free one.
  Texts Letters() const;

 private:
  const SquidQuestions& question_;
  std::vector<std::optional<int>> anchors_;
};

}  // namespace nook::words
