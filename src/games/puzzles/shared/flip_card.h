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

/// The pace of a turn: the time to edge-on, which is also the time back, and a rest between them.
struct Turn {
  float half_seconds;
  float rest_seconds = 0;
};
inline constexpr Turn kTurnUp{0.1f};
inline constexpr Turn kTurnDown{0.15f};
inline constexpr Turn kSlowTurn{0.2f};
/// The answer box of a demo.
inline constexpr Turn kDemoAnswerTurn{0.5f, 0.3f};

/// A tile that can show a picture, turn over and carry a verdict mark: a grid cell, a shape, an
/// answer box.
class FlipCard : public ui::Tile {
 public:
  explicit FlipCard(Vec2 size, const CardSide& side = {});

  /// At once; a turn under way is dropped.
  void SetSide(const CardSide& side);
  /// Turns edge-on and comes back with that side.
  Tween TurnTo(CardSide side, Turn turn);
  /// Colours and moves it as the verdict asks.
  void ShowAnswer(ui::Verdict verdict);
  /// Colours it, and puts a tick or a cross in its corner.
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
