/*
 * Plays the animated examples for the three tic-tok puzzles. MemoryGridDemo turns its fronts up,
 * hides them and then taps them in list order, and the number and picture demos only supply its
 * data. The colour demo has its own Play, as its odd cells stay in sight throughout. Both versions
 * of Play show texts 0, 1 and 2, so a demo needs three lines of help text.
 */
#include "games/puzzles/tic_tok/demos.h"

#include "games/puzzles/shared/cell_grid.h"
#include "games/puzzles/tic_tok/rules.h"
#include "ui/motion.h"

namespace nook::puzzles {
namespace {

constexpr float kExtraViewingSeconds = 1;
constexpr const char* kWrongTapEnds = "One wrong tap ends the question.";

CardSide Number(const char* text) { return {.text = text, .fill = ui::kHint}; }
CardSide Picture() { return {.picture = "🐼", .fill = ui::kHint}; }

}  // namespace

MemoryGridDemo::MemoryGridDemo(std::vector<std::string> helpText, int rows, int cols,
                               std::vector<Front> fronts)
    : Demo(std::move(helpText)), rows_(rows), cols_(cols), fronts_(std::move(fronts)) {}

Step MemoryGridDemo::Play() {
  auto& grid = stage().Add<CellGrid>();
  grid.Build(rows_, cols_);
  for (const Front& front : fronts_) grid.cell(front.cell).TurnTo(front.side, kTurnUp);
  co_await ShowText(0);
  co_await Wait(kExtraViewingSeconds);
  for (const Front& front : fronts_) grid.cell(front.cell).TurnTo({}, kTurnDown);
  co_await ShowText(1);
  // Each front is copied because its fill changes below; the stored ones keep the hint colour for
  // another showing.
  for (Front front : fronts_) {
    co_await TapHandAndLift(grid.cell(front.cell));
    front.side.fill = ui::kRight;
    grid.cell(front.cell).TurnTo(front.side, kTurnUp);
  }
  co_await ShowText(2);
}

// The list order is the order of tapping, so the numbers must be listed from 1 to 4 whatever their
// cells: here 2, 1, 0 and 3.
Tut_TicTok_Number::Tut_TicTok_Number()
    : MemoryGridDemo(
          {"Remember where each number is.", "Now tap them in order: 1, 2, 3, 4.", kWrongTapEnds},
          2, 2, {{2, Number("1")}, {1, Number("2")}, {0, Number("3")}, {3, Number("4")}}) {}

Tut_TickTock_Simple::Tut_TickTock_Simple()
    : MemoryGridDemo(
          {"Remember where the pictures are.", "Now tap those tiles, in any order.", kWrongTapEnds},
          3, 3, {{0, Picture()}, {2, Picture()}, {4, Picture()}}) {}

Tut_TicTok_Color::Tut_TicTok_Color()
    : Demo({"Three tiles have a different shade.", "Tap all three.", kWrongTapEnds}) {}

Step Tut_TicTok_Color::Play() {
  constexpr Color kBase = Color::Hex(0x008C70);
  constexpr int kOddCells[]{1, 8, 9};
  auto& grid = stage().Add<CellGrid>();
  grid.Build(3, 4, {.fill = kBase});
  // The tray and the odd cells get their colours from the same functions as in the real puzzle, so
  // the demo follows any change to them.
  grid.SetTrayColor(ShadeBacking(kBase));
  for (const int cell : kOddCells) grid.cell(cell).SetFill(OddShade(kBase));
  co_await ShowText(0);
  co_await ShowText(1);
  for (const int cell : kOddCells) {
    co_await TapHandAndLift(grid.cell(cell));
    ui::ShrinkOut(grid.cell(cell));
  }
  co_await ShowText(2);
}

}  // namespace nook::puzzles
