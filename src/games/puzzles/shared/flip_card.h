#pragma once

#include <string>

#include "ui/buttons.h"
#include "ui/surfaces.h"

namespace nook::puzzles {

/// What one side of a card shows: a text, a picture or nothing, on a colour.
struct CardSide {
  std::string text{};
  std::string picture{};
  Color fill = ui::kPaper;
};

/// A tile that can show a picture, turn over and carry a verdict mark: a grid cell, a shape, an
/// answer box.
class FlipCard : public ui::Tile {
 public:
  explicit FlipCard(Vec2 size, const CardSide& side = {});

  /// At once; a turn under way is dropped.
  void SetSide(const CardSide& side);
  /// Turns edge-on and comes back with that side.
  Tween TurnTo(CardSide side);
  /// Colours and moves it as the verdict asks, with a tick or a cross in its corner.
  void ShowMark(bool right);

  const std::string& picture() const { return picture_.emoji(); }

 private:
  void Paint(const CardSide& side);

  Emoji& picture_;
  ui::Mark& mark_;
  Tween turning_;
};

/// A card that is still to be found out.
inline const CardSide kUnknownSide{.text = "?", .fill = ui::Tile::kGiven};

}  // namespace nook::puzzles
