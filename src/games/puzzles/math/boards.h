#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/fit_box.h"
#include "games/puzzles/shared/flip_card.h"

namespace nook::puzzles {

/// The tiles of a sum: its numbers, then "=" and the total. Only the numbers take taps.
class SumBoard : public FitBox {
 public:
  explicit SumBoard(std::function<void(int index)> on_tap = {});

  void Build(const std::vector<std::string>& numbers, const std::string& total);
  /// Draws a line through a number.
  void ShowCrossImage(int index, float delay, float seconds);

  /// The numbers come first.
  ui::Tile& tile(int index) const { return *tiles_.at(index); }
  std::vector<Node*> tiles() const { return {tiles_.begin(), tiles_.end()}; }

 private:
  std::function<void(int)> on_tap_;
  std::vector<ui::Tile*> tiles_;
};

/// An equation on one line, for a card. Each "#" among its tokens is a slot for an operator.
class EquationRow : public FitBox {
 public:
  EquationRow();

  void Build(const std::vector<std::string>& tokens);

  FlipCard& slot(int index) const { return *slots_.at(index); }
  const std::vector<Node*>& tokens() const { return tokens_; }

 private:
  std::vector<Node*> tokens_;
  std::vector<FlipCard*> slots_;
};

}  // namespace nook::puzzles
