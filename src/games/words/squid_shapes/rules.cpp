/*
 * Works out which cells a piece covers and whether it may lie there. The only changing state is
 * one optional anchor for each piece; covered cells, letters and completion are derived from the
 * anchors on every call, so they cannot disagree with them.
 */
#include "games/words/squid_shapes/rules.h"

#include <algorithm>

namespace nook::words {

// The order is that of the piece's letters, not of position: Triple_Box_Hor names its anchor last
// although it is the leftmost box. Changing an order would move letters to other boxes in the
// levels.
std::vector<SquidBox> BoxesOf(SquidSlotShapeType shape) {
  constexpr SquidBox kAnchor{0, 0};
  constexpr SquidBox kRight{1, 0};
  constexpr SquidBox kTwoRight{2, 0};
  constexpr SquidBox kAbove{0, -1};
  constexpr SquidBox kTwoAbove{0, -2};
  constexpr SquidBox kAboveRight{1, -1};
  constexpr SquidBox kAboveLeft{-1, -1};
  using enum SquidSlotShapeType;
  switch (shape) {
    case Single_Box:
      return {kAnchor};
    case Double_Box_Horizontal:
      return {kAnchor, kRight};
    case Double_Box_Vertical:
      return {kAbove, kAnchor};
    case LShape_Box_Right:
      return {kAbove, kAnchor, kRight};
    case LShape_Box_Left:
      return {kAboveRight, kAnchor, kRight};
    case Diagonal_Box_Right:
      return {kAboveRight, kAnchor};
    case Diagonal_Box_Left:
      return {kAboveLeft, kAnchor};
    case Triple_Box_Vertical:
      return {kTwoAbove, kAbove, kAnchor};
    case Triple_Box_Hor:
      return {kRight, kTwoRight, kAnchor};
    case Seven_Shape:
      return {kAboveLeft, kAbove, kAnchor};
    default:
      return {};
  }
}

std::vector<int> CellsUnder(SquidSlotShapeType shape, int anchor, int width) {
  std::vector<int> cells;
  for (const SquidBox box : BoxesOf(shape)) {
    const int column = anchor % width + box.right;
    const int row = anchor / width + box.down;
    // Column and row are tested apart because a cell number alone would wrap: on a board 4 wide,
    // one box right of cell 3 would come out as cell 4, the start of the next row.
    if (column < 0 || column >= width || row < 0 || row >= width) return {};
    cells.push_back(row * width + column);
  }
  return cells;
}

SquidBoard::SquidBoard(const SquidQuestions& question)
    : question_(question), anchors_(question.dragShapes.size()) {}

bool SquidBoard::Place(int piece, int anchor) {
  const auto cells = CellsUnder(question_.dragShapes[piece].ShapeType, anchor, question_.width());
  const Texts letters = Letters();
  const std::vector<int> own = CellsOf(piece);
  // The piece's own cells count as free, so it can shift by less than its length: a horizontal
  // pair on cells 0 and 1 may move to 1 and 2.
  const auto is_free = [&](int cell) { return letters[cell].empty() || Has(own, cell); };
  // The test for no cells is needed because all_of is true for an empty list.
  if (cells.empty() || !std::ranges::all_of(cells, is_free)) return false;
  anchors_[piece] = anchor;
  return true;
}

std::vector<int> SquidBoard::CellsOf(int piece) const {
  const std::optional<int> anchor = anchors_[piece];
  if (!anchor) return {};
  return CellsUnder(question_.dragShapes[piece].ShapeType, *anchor, question_.width());
}

bool SquidBoard::IsTaken(int piece) const {
  // An empty anchor equals no number, so a piece in the tray is not taken.
  return anchors_[piece] == question_.dragShapes[piece].CorrectDropSlotIndex;
}

bool SquidBoard::IsComplete() const {
  for (int piece = 0; piece < Count(anchors_); ++piece) {
    if (!IsTaken(piece)) return false;
  }
  return true;
}

// Starts from the given letters and writes the placed pieces over them. Place lets no two pieces
// overlap, so their order does not matter.
Texts SquidBoard::Letters() const {
  Texts letters = question_.table.RowByRow();
  for (int piece = 0; piece < Count(anchors_); ++piece) {
    const std::vector<int> cells = CellsOf(piece);
    for (int box = 0; box < Count(cells); ++box) {
      letters[cells[box]] = question_.dragShapes[piece].squidBoxDatas[box];
    }
  }
  return letters;
}

}  // namespace nook::words
