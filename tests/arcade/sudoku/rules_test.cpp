/*
 * Checks the sudoku rules, the board with its undo steps, the stored form of a game and the levels
 * that ship with it, all without a scene. Cells are numbered 0 to 80 row by row, and notes are
 * stored at the index digit - 1. The board tests select a cell first, because edits apply to the
 * selected one. The last test puts each level through a solver, so a damaged or ambiguous level is
 * caught here.
 */
#include <gtest/gtest.h>

#include "arcade/sudoku/board.h"
#include "engine/base/strings.h"
#include "solvers/sudoku_solver.h"

namespace nook::arcade::sudoku {
namespace {

using solvers::Technique;

TEST(SudokuRules, ADigitClashesInItsRowColumnAndBoxOnly) {
  // Against cell 0, cell 8 shares the row, 72 the column and 20, at row 2 and column 2, the box.
  // Cell 12 lies in the next box and 28 in the box below, each in another row and column.
  for (const auto& [other, clashes] :
       {std::pair{8, true}, {72, true}, {20, true}, {12, false}, {28, false}}) {
    Grid grid{};
    grid[0] = grid[other] = 5;
    EXPECT_EQ(IsWoungInput(grid, 0), clashes) << other;
    EXPECT_EQ(IsWoungInput(grid, other), clashes) << other;
  }
}

TEST(SudokuRules, AnyFullBoardWithoutAClashIsComplete) {
  Grid grid = Assets().Read<DataGame>(LevelPath(GameModeType::Easy, 0)).Answers();
  // Moving each digit on by one, with 9 becoming 1, keeps the grid valid but makes it differ from
  // the stored answers. Completion must therefore rest on the rules and not on a comparison.
  for (int& digit : grid) digit = digit % kSide + 1;
  EXPECT_TRUE(IsGameCompleted(grid));
  grid[0] = grid[1];
  EXPECT_FALSE(IsGameCompleted(grid));
  grid[0] = 0;
  EXPECT_FALSE(IsGameCompleted(grid));
}

TEST(SudokuBoard, OneUndoRestoresACellAndTheNotesThatItsDigitRemoved) {
  Board board;
  for (int cell : {0, 1, 9, 40}) {
    board.Select(cell);
    board.ToggleNote(7);
  }
  const DataGame before = board.game();
  board.Select(0);
  // With true, the digit also strikes its note from cells in the same row, column or box: 1 and 9
  // lose it, while 40 keeps it.
  ASSERT_TRUE(board.SetNumber(7, true));
  EXPECT_FALSE(board.SetNumber(7, true)) << "the same digit again is no step";
  EXPECT_FALSE(board.block(1).hintNum[6] || board.block(9).hintNum[6]);
  EXPECT_TRUE(board.block(40).hintNum[6]) << "not a peer";

  // Undo has to bring the selection back too, so it is moved away first.
  board.Select(80);
  ASSERT_TRUE(board.Undo());
  EXPECT_EQ(board.game(), before);
  EXPECT_EQ(board.CurrentSelected(), 0);

  // With false, the notes of the other cells are left alone.
  board.SetNumber(7, false);
  EXPECT_TRUE(board.block(1).hintNum[6]);
  board.ToggleNote(2);
  EXPECT_EQ(board.block(0).num, 0) << "a note empties the cell";
}

TEST(SudokuBoard, NothingChangesAGivenAndLoadingForgetsTheSteps) {
  DataGame game;
  // A given: digit 4, not editable, answer 4. The edits below must leave it as loaded and record
  // no step.
  game.blocks[0] = {4, false, 4};
  Board board;
  board.Select(0);
  board.Erase();
  board.Load(game);
  board.SetNumber(1, true);
  board.ToggleNote(1);
  board.Erase();
  EXPECT_EQ(board.game(), game);
  EXPECT_FALSE(board.Undo());
}

TEST(SudokuLevel, KeepsItsStoredFormAndRefusesDamagedCells) {
  const std::string cell =
      R"({"num":0,"canEdit":true,"andNum":1,"hintNum":[false,false,false,false,false,false,false,false,false]})";
  const std::string good = DataGame().ToJson().Dump();
  EXPECT_TRUE(good.starts_with(R"({"blocks":[)" + cell + ","));
  // Each replacement hits every match in the text. In turn they leave too few cells, a digit over
  // 9, an answer of 0, a given that does not show its answer, and one note too few.
  for (const auto& [from, to] : {std::pair<std::string, std::string>{cell + ",", ""},
                                 {R"("num":0)", R"("num":10)"},
                                 {R"("andNum":1)", R"("andNum":0)"},
                                 {R"("canEdit":true)", R"("canEdit":false)"},
                                 {"[false,", "["}}) {
    EXPECT_THROW(Json::Parse(ReplaceAll(good, from, to)).As<DataGame>(), DataError) << to;
  }
}

TEST(SudokuLevel, EveryLevelHasOneSolutionAndTheGradeOfItsDifficulty) {
  const Assets assets;
  constexpr std::array kGrades{Technique::kScanning, Technique::kSingles, Technique::kPairs,
                               Technique::kWings};
  // The count stops at the limit of 2. An empty grid reaching it shows that the solver does notice
  // a second solution, which gives the 1 expected below its meaning.
  ASSERT_EQ(solvers::CountSolutions(Grid{}, 2), 2);
  for (GameModeType mode : kModes) {
    ASSERT_EQ(CountLevels(assets, mode), 100);
    for (int level = 0; level < 100; ++level) {
      SCOPED_TRACE(LevelPath(mode, level));
      const auto game = assets.Read<DataGame>(LevelPath(mode, level));
      for (const DataBlock& block : game.blocks) {
        ASSERT_EQ(block.num, block.canEdit ? 0 : block.andNum);
      }
      EXPECT_TRUE(IsGameCompleted(game.Answers()));
      EXPECT_EQ(solvers::CountSolutions(game.Digits(), 2), 1);
      // The hardest technique needed has to match the mode exactly, so a level that is too easy
      // fails as well. The table relies on the order of the modes.
      EXPECT_EQ(solvers::GradeSudoku(game.Digits()).hardest, kGrades[static_cast<size_t>(mode)]);
    }
  }
}

}  // namespace
}  // namespace nook::arcade::sudoku
