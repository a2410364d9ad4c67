#pragma once

#include "arcade/sudoku/rules.h"
#include "arcade/sudoku/theme.h"
#include "ui/buttons.h"

namespace nook::arcade::sudoku {

/// The strip of nine digit keys. A finger enters the key that it lands on, and every further key
/// that it slides onto.
class NumberDragHandler : public Node {
 public:
  explicit NumberDragHandler(std::function<void(int digit)> on_digit);

  void SetTheme(const Theme& theme);

 private:
  void HandleDrag(const PointerEvent& event);

  std::function<void(int)> on_digit_;
  std::array<ui::Tile*, kSide> keys_{};
  /// The digit of the key that is held, or 0.
  int current_number_ = 0;
};

}  // namespace nook::arcade::sudoku
