#include "games/puzzles/shapes/demos.h"

#include "games/puzzles/shapes/boards.h"
#include "games/puzzles/shared/cell_grid.h"
#include "ui/ui.h"

namespace nook::puzzles {
namespace {

constexpr Vec2 kOptionSize{200, 208};
constexpr float kInterval = 0.1f;

/// In every demo the first is the right one.
const std::vector<std::string> kFruit{"🍎", "🍌", "🍇", "🍐"};

std::vector<FlipCard*> AddOptions(Node& stage) {
  return AddShapeCards(stage.AddRow(ui::kGap), kFruit, kOptionSize);
}

void ShowOptions(const std::vector<FlipCard*>& options) {
  ui::GrowInTurn({options.begin(), options.end()}, kInterval);
}

}  // namespace

Tut_ShapeMemory::Tut_ShapeMemory()
    : Demo({"Remember this picture.", "Now tap the one that you saw.", "It was the apple!"}) {}

Step Tut_ShapeMemory::Play() {
  constexpr Vec2 kCardSize{320, 330};
  const CardSide front{.picture = kFruit.front()};
  auto& card = stage().Add({.height = kFill}).Add<FlipCard>(kCardSize, front);
  const std::vector<FlipCard*> options = AddOptions(stage());
  co_await ShowText(0);
  co_await card.TurnTo(kCardBack);
  ShowOptions(options);
  co_await ShowText(1);
  co_await TapHand(*options.front());
  options.front()->ShowMark(true);
  card.TurnTo(front);
  co_await ShowText(2);
}

Tut_ShapeDifference::Tut_ShapeDifference()
    : Demo({"Most pictures are there twice or more.", "Tap the one that is there only once.",
            "The apple has no twin!"}) {}

Step Tut_ShapeDifference::Play() {
  constexpr int kKinds[]{0, 1, 2, 3, 1, 2, 3, 1};
  auto& grid = stage().Add<CellGrid>();
  grid.Build(2, Count(kKinds) / 2);
  for (int i = 0; i < Count(kKinds); ++i) grid.cell(i).SetSide({.picture = kFruit[kKinds[i]]});
  ui::GrowInTurn(grid.cells(), kInterval);
  co_await ShowText(0);
  co_await ShowText(1);
  co_await TapHand(grid.cell(0));
  grid.cell(0).ShowMark(true);
  co_await ShowText(2);
}

Tut_ShapeSequence::Tut_ShapeSequence()
    : Demo({"Apple, banana, apple, banana...", "Tap the picture that comes next.",
            "The pattern is complete!"}) {}

Step Tut_ShapeSequence::Play() {
  auto& row = stage().Add<SequenceRow>();
  row.Build({"0101*", 0}, kFruit);
  const std::vector<FlipCard*> options = AddOptions(stage());
  ui::GrowInTurn(row.places(), kInterval);
  ShowOptions(options);
  co_await ShowText(0);
  co_await ShowText(1);
  co_await TapHand(*options.front());
  options.front()->ShowMark(true);
  row.FillBlank(kFruit.front());
  co_await ShowText(2);
}

}  // namespace nook::puzzles
