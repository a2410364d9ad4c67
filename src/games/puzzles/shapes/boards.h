#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/fit_box.h"
#include "games/puzzles/shapes/level.h"
#include "games/puzzles/shared/flip_card.h"

namespace nook::puzzles {

/// The back of the card that shape memory turns over.
inline const CardSide kCardBack{.text = "?", .fill = ui::kBrand.Lighter(0.12f)};

/// Adds a card for each picture to `holder`, as yet at scale 0.
std::vector<FlipCard*> AddShapeCards(Node& holder, const std::vector<std::string>& shapes,
                                     Vec2 size);

/// The row of a shape sequence, on its paper.
class SequenceRow : public ui::Card {
 public:
  SequenceRow();

  /// The places start at scale 0. A digit of the pattern is an index into `shapes`.
  void Build(const ShapePattern& pattern, const std::vector<std::string>& shapes);
  void FillBlank(const std::string& shape, Turn turn);
  const std::vector<Node*>& places() const { return places_; }

 private:
  FitBox& fit_;
  FlipCard* blank_ = nullptr;
  std::vector<Node*> places_;
};

}  // namespace nook::puzzles
