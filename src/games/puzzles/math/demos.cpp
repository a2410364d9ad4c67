/*
 * Plays the worked examples of three number puzzles: striking out a number, filling in an operator
 * and tapping numbers in order. Each demo passes its captions to the base class, and Play brings
 * them up by index between the movements of the hand. The examples are fixed, so captions, numbers
 * and the index of the right answer must be changed together.
 */
#include "games/puzzles/math/demos.h"

#include "core/hud/option_row.h"
#include "engine/engine.h"
#include "games/puzzles/math/boards.h"
#include "games/puzzles/shared/cell_grid.h"
#include "ui/motion.h"

namespace nook::puzzles {

EleminateNumerTut::EleminateNumerTut()
    : Demo({"4 + 7 + 9 makes 20, not 13.", "Tap the number that has to go.",
            "4 + 9 makes 13. Solved!"}) {}

Step EleminateNumerTut::Play() {
  // Index of the 7: 4 + 7 + 9 is 20, and without the 7 it is 13.
  constexpr int kExtra = 1;
  constexpr float kStrikeSeconds = 0.5f;
  auto& board = stage().Add<SumBoard>();
  board.Build({"4", "7", "9"}, "13");
  ui::GrowInTurn(board.tiles());
  co_await ShowText(0);
  co_await ShowText(1);
  co_await TapHandAndLift(board.tile(kExtra));
  board.tile(kExtra).Show(ui::Verdict::kRight);
  board.ShowCrossImage(kExtra, 0, kStrikeSeconds);
  co_await ShowText(2);
}

Tut_MathOperator::Tut_MathOperator()
    : Demo({"A sign is missing.", "Tap the one that fits.", "8 + 2 makes 10. Solved!"}) {}

Step Tut_MathOperator::Play() {
  // Index of "+" in the options below, the one sign that turns 8 and 2 into 10.
  constexpr int kPlus = 1;
  auto& equation =
      stage().Add<ui::Card>({.height = kFill}, Layout::Column(0, ui::kGap)).Add<EquationRow>();
  equation.Build({"8", "#", "2", "=", "10"});
  auto& options =
      stage().Add<OptionRow>(OptionStyle{.columns = 2, .sounds = false, .font_size = 96});
  options.SetOptions({"−", "+", "×", "÷"}, kPlus);
  GrowTiles(equation.tokens());
  GrowOptions(options);
  co_await ShowText(0);
  co_await ShowText(1);
  co_await TapHand(options.option(kPlus));
  options.option(kPlus).SetFill(ui::kRight);
  Press(options.option(kPlus));
  // The equation holds a single "#", so its slot is number 0.
  equation.slot(0).TurnTo({.text = "+", .fill = ui::kRight}, kTurnUp);
  co_await ShowText(2);
}

Tut_MathsAscending::Tut_MathsAscending()
    : Demo({"Ascending: from the smallest up.", "Descending: from the largest down."}) {}

Step Tut_MathsAscending::Play() {
  constexpr float kTapPause = 0.3f;
  constexpr float kRoundPause = 1;
  // The numbers in rising order, each with its place in the grid.
  std::vector<std::pair<const char*, int>> numbers{{"3", 3}, {"8", 0}, {"12", 5}, {"20", 4}};
  auto& heading = stage().Add<Label>("", ui::kBody);
  auto& grid = stage().Add<CellGrid>();
  // One round for each order, with the same numbers in the same places. The caption index follows
  // the round.
  for (const bool ascending : {true, false}) {
    heading.SetText(Tr(ascending ? "Ascending Order" : "Descending Order"));
    heading.SetColor(ascending ? kWhite : ui::kHint);
    // The grid is built anew so that the second round starts without the fills of the first. Of
    // its six cells, 1 and 2 get no number and stay hidden.
    grid.Build(2, 3);
    grid.HideCells();
    for (const auto& [text, place] : numbers) {
      grid.cell(place).SetText(text);
      ui::GrowIn(grid.cell(place));
    }
    co_await ShowText(ascending ? 0 : 1);
    for (const auto& number : numbers) {
      co_await TapHand(grid.cell(number.second));
      grid.cell(number.second).SetFill(ui::kRight);
      Press(grid.cell(number.second));
      co_await Wait(kTapPause);
    }
    ShowHideHand(false);
    co_await Wait(kRoundPause);
    // Turns the tapping order round for the descending pass, from 3, 8, 12, 20 to 20, 12, 8, 3.
    // Each number keeps its place because the pair moves as a whole.
    std::ranges::reverse(numbers);
  }
}

}  // namespace nook::puzzles
