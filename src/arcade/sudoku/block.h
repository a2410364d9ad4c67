#pragma once

#include "arcade/sudoku/level.h"
#include "arcade/sudoku/theme.h"
#include "engine/scene/node.h"

namespace nook::arcade::sudoku {

/// One cell on the screen: a background in the node's colour, a digit or its pencil notes, and a
/// cover that hides them during a pause and flashes when a board comes or goes.
class Block : public Node {
 public:
  explicit Block(int index) : index_(index) { SetTouchRole(TouchRole::kCell); }

  /// A digit that has just been entered springs in.
  void UpdateUI(const DataBlock& data, Color background, Color digit_color, Color note_color);
  void SetCover(std::optional<Color> color);
  /// Covers the cell in `from`, fades the cover to `to` and takes it away.
  void Flash(Color from, Color to);
  void CancelFlash();

  bool covered() const { return cover_.has_value(); }
  Color digit_color() const { return digit_color_; }

 protected:
  void Draw(Canvas& canvas) const override;

 private:
  void DrawNotes(Canvas& canvas) const;

  int index_;
  DataBlock data_;
  Color digit_color_;
  Color note_color_;
  float digit_scale_ = 1;
  std::optional<Color> cover_;
  Tween flash_;
  /// How much of the digit shows through the cover of a flash.
  float showing_through_ = 0;
};

/// The nine by nine cells with the lines between them, on a card.
class BlockGrid : public Node {
 public:
  explicit BlockGrid(const std::function<void(int cell)>& on_press);

  Block& block(int cell) const { return *blocks_[cell]; }
  void SetTheme(const Theme& theme);

 protected:
  void Draw(Canvas& canvas) const override;
  void DrawOver(Canvas& canvas) const override;

 private:
  std::array<Block*, kCellCount> blocks_{};
  Color line_color_;
};

}  // namespace nook::arcade::sudoku
