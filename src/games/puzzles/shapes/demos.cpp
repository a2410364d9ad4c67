/*
 * Plays the tutorials of the three shape puzzles with the games' own cards, grid and row, but with
 * fixed fruit in place of a random draw. Each Play is one script that builds the board, talks the
 * player through it, moves the hand to the right picture, marks it and ends on a closing line. The
 * number given to ShowText picks a line from the list in the constructor, so the two must be
 * changed together.
 */
#include "games/puzzles/shapes/demos.h"

#include "games/puzzles/shapes/boards.h"
#include "games/puzzles/shared/cell_grid.h"
#include "ui/ui.h"

namespace nook::puzzles {
namespace {

constexpr Vec2 kOptionSize{200, 208};

/// In every demo the first is the right one.
const std::vector<std::string> kFruit{"🍎", "🍌", "🍇", "🍐"};

std::vector<FlipCard*> AddOptions(Node& stage) {
  return AddShapeCards(stage.AddRow(ui::kGap), kFruit, kOptionSize);
}

}  // namespace

Tut_ShapeMemory::Tut_ShapeMemory()
    : Demo({"Remember this picture.", "Now tap the one you saw.", "It was the apple!"}) {}

Step Tut_ShapeMemory::Play() {
  constexpr Vec2 kCardSize{320, 330};
  const CardSide front{.picture = kFruit.front()};
  auto& card = stage().Add({.height = kFill}).Add<FlipCard>(kCardSize, kCardBack);
  // This turn is not awaited, so the first line appears while the card is still turning. The turn
  // back is awaited, which keeps the options from growing in before the picture is hidden.
  card.TurnTo(front, kTurnUp);
  const std::vector<FlipCard*> options = AddOptions(stage());
  co_await ShowText(0);
  co_await card.TurnTo(kCardBack, kTurnDown);
  GrowTiles({options.begin(), options.end()});
  co_await ShowText(1);
  co_await TapHand(*options.front());
  options.front()->ShowMark(true);
  Press(*options.front());
  card.TurnTo(front, kTurnUp);
  co_await ShowText(2);
}

Tut_ShapeDifference::Tut_ShapeDifference()
    : Demo({"Most pictures appear more than once.", "Tap the one that appears only once.",
            "The apple is the odd one out!"}) {}

Step Tut_ShapeDifference::Play() {
  // Kind 0, the apple, occurs once, kind 1 three times, and kinds 2 and 3 twice each. The eight
  // entries fill two by four cells, with the apple in cell 0, where the hand taps.
  constexpr int kKinds[]{0, 1, 2, 3, 1, 2, 3, 1};
  auto& grid = stage().Add<CellGrid>();
  grid.Build(2, Count(kKinds) / 2);
  for (int i = 0; i < Count(kKinds); ++i) grid.cell(i).SetSide({.picture = kFruit[kKinds[i]]});
  GrowTiles(grid.cells());
  co_await ShowText(0);
  co_await ShowText(1);
  co_await TapHand(grid.cell(0));
  grid.cell(0).ShowMark(true);
  Press(grid.cell(0));
  co_await ShowText(2);
}

Tut_ShapeSequence::Tut_ShapeSequence()
    : Demo({"Apple, banana, apple, banana...", "This row is the same from both ends.",
            "Tap the picture that comes next.", "The pattern is complete!"}) {}

Step Tut_ShapeSequence::Play() {
  // Takes the old value and flips the member, so the first play repeats, the second mirrors, and
  // so on in turn.
  const bool mirrors = std::exchange(mirrors_next_, !mirrors_next_);
  auto& row = stage().Add<SequenceRow>();
  // The answer is 0 in both cases, which keeps the first option right: "01221*" becomes 012210,
  // the same from both ends, and "0101*" goes on to 01010.
  row.Build({mirrors ? "01221*" : "0101*", 0}, kFruit);
  const std::vector<FlipCard*> options = AddOptions(stage());
  GrowTiles(row.places());
  GrowTiles({options.begin(), options.end()});
  co_await ShowText(mirrors ? 1 : 0);
  co_await ShowText(2);
  co_await TapHand(*options.front());
  options.front()->ShowMark(true);
  Press(*options.front());
  row.FillBlank(kFruit.front(), kTurnUp);
  co_await ShowText(3);
}

}  // namespace nook::puzzles
