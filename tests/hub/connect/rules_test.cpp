/*
 * Checks the rules of CONNECT without a screen, from single lines up to progress through all
 * levels. The first tests use hand-made boards and maps for LineBoard, ConnectLevel and the
 * solver. The ConnectTest cases then run the generator and the saved progress on the real level
 * table, so a change to that data can fail them as well as a change to the code.
 */
#include "hub/connect/board_generator.h"
#include "hub/connect/map_data.h"
#include "hub/hub_fixture.h"
#include "solvers/connect_solver.h"

namespace nook::hub {
namespace {

using testing::ElementsAre;
/// 1 . . 1
/// . . . .
/// 2 . . 2
LineBoard TwoLines() {
  // Cells count along the rows from 0 to 11, and colour n has the solution at index n - 1.
  // Together the two lines cover all twelve cells, as a win requires.
  return LineBoard(
      {.rows = 3, .columns = 4, .solution = {{0, 1, 2, 3}, {8, 4, 5, 9, 10, 6, 7, 11}}});
}

TEST(LineBoardTest, ADragExtendsRetractsCutsAndStopsAtOtherDots) {
  LineBoard board = TwoLines();
  // Press returns the colour it took hold of, and 0 for an empty cell without a dot. That result
  // feeds DragTo as the colour to move.
  EXPECT_EQ(board.Press(5), 0);
  EXPECT_EQ(board.DragTo(board.Press(0), 3), LineChange::kJoined);
  EXPECT_EQ(board.DragTo(1, 7), LineChange::kNone) << "a whole line must be touched again";
  board.DragTo(board.Press(8), 10);
  board.DragTo(2, 2);
  EXPECT_THAT(board.line(1), ElementsAre(0, 1));
  EXPECT_THAT(board.line(2), ElementsAre(8, 9, 10, 6, 2));
  // Cell 3 is a dot of the other colour, so the line cannot enter it.
  EXPECT_EQ(board.DragTo(2, 3), LineChange::kNone);
  EXPECT_EQ(board.DragTo(2, 10), LineChange::kShortened);
  EXPECT_THAT(board.line(2), ElementsAre(8, 9, 10));
  // Touching the middle of a line already cuts it there, before any drag.
  board.Press(9);
  EXPECT_THAT(board.line(2), ElementsAre(8, 9));
}

TEST(LineBoardTest, LiftingJoinsOnlyTheOpenEndAndEmptyCellsForbidTheWin) {
  LineBoard board = TwoLines();
  board.DrawSolution(1);
  board.DragTo(board.Press(8), 10);
  board.DragTo(2, 6);
  EXPECT_EQ(board.Release(2, 10), LineChange::kNone) << "the middle of the line";
  // Cell 7 lies beside the dot in 11, so lifting there joins the line. A second lift finds nothing
  // left to join.
  board.DragTo(2, 7);
  EXPECT_EQ(board.Release(2, 7), LineChange::kJoined);
  EXPECT_EQ(board.Release(2, 7), LineChange::kNone);
  EXPECT_FALSE(board.CheckIsVictory());
  EXPECT_EQ(board.GetNeedTipsColor(), 2);
  board.DrawSolution(2);
  EXPECT_TRUE(board.CheckIsVictory());
}

TEST(ConnectLevelTest, ReadsLinesInOrderAndRefusesBadMaps) {
  const auto parse = [](const char* maps) {
    return ConnectLevel::Parse({.Row = 1, .Col = 3, .Target = 1, .Maps = maps});
  };
  EXPECT_THAT(parse("[[1,0],[1,1],[1,0]]").solution, ElementsAre(Line{2, 1, 0}));
  // In turn: no map, too few cells, a colour beyond the target, a single dot, a line whose cells
  // do not touch in order, and an empty pair.
  for (const char* bad : {"", "[[1,0],[1,0]]", "[[1,0],[2,1],[1,0]]", "[[1,0],[1,1],[1,2]]",
                          "[[1,0],[1,0],[1,1]]", "[[1,0],[],[1,0]]"}) {
    EXPECT_THROW(parse(bad), DataError) << bad;
  }
}

TEST(ConnectSolverTest, TellsNoSolutionFromOneAndSeveral) {
  using solvers::CountConnectSolutions;
  // The board is one flat list with the row width beside it, and 0 is an empty cell.
  EXPECT_EQ(CountConnectSolutions({1, 2, 2, 1}, 2), 0) << "the lines would cross";
  EXPECT_EQ(CountConnectSolutions({1, 0, 0, 1}, 2), 0) << "a cell stays empty";
  // Joining the two dots directly would leave the lower row empty, so only the way round counts.
  EXPECT_EQ(CountConnectSolutions({1, 1, 0, 0}, 2), 1);
  // Two winding lines fill the nine cells between opposite corners, each the mirror image of the
  // other.
  EXPECT_EQ(CountConnectSolutions({1, 0, 0, 0, 0, 0, 0, 0, 1}, 3), 2);
}

using ConnectTest = HubModelTest;

TEST_F(ConnectTest, TheGuideAllowsOneLineAtATimeAndAHintIsPaidOnlyWhenDrawn) {
  // "Hints" is the stored number of gems; 499 is enough for four hints at 100 each.
  store_.SetInt("Hints", 499);
  G3BoardGenerator game(Visit());
  EXPECT_FALSE(game.StartNewGame(7));
  ASSERT_TRUE(game.StartNewGame(kGuideLevel));
  // The guide asks for colour 1 first, so a touch on cell 16 takes hold of nothing.
  game.CheckClickPos(16);
  EXPECT_EQ(game.dragged_color(), 0);
  for (int color = 1; color <= 4; ++color) {
    EXPECT_EQ(game.guide_color(), color);
    EXPECT_EQ(game.GetPrompted(), LineChange::kJoined);
  }
  EXPECT_EQ(game.guide_color(), 0);
  store_.SetInt("Hints", 100);
  // Every line is drawn, so there is nothing to show and the 100 gems stay. With 99 the board has
  // open lines again, but the price cannot be paid.
  EXPECT_EQ(game.GetPrompted(), LineChange::kNone);
  EXPECT_EQ(hub_->player.gems(), 100);
  store_.SetInt("Hints", 99);
  game.StartNewGame(kGuideLevel);
  EXPECT_EQ(game.GetPrompted(), LineChange::kNone);
}

// A hint draws the stored solution over whatever is there. With a single solution, a line the
// player has right is the same line, so it cannot be lost.
TEST_F(ConnectTest, EveryLevelHasOneSolutionSoAHintNeverUndoesARightLine) {
  for (const LevelModel& level : Visit().configs.TG00301) {
    const std::vector<int> dots = ConnectLevel::Parse(level).Dots();
    EXPECT_EQ(solvers::CountConnectSolutions(dots, level.Col), 1) << level.ID;
  }
}

TEST_F(ConnectTest, WinningEachLevelOpensTheNextThroughEveryCategory) {
  G3MapData progress(Visit());
  const Table<LevelModel>& levels = hub_->configs.TG00301;
  const LevelModel* level = levels.Find(kGuideLevel);
  for (int won = 1; won <= Count(levels); ++won) {
    ASSERT_TRUE(progress.IsOpen(*level)) << level->ID;
    EXPECT_EQ(Count(ConnectLevel::Parse(*level).solution), level->Target);
    const LevelModel* next = levels.Find(level->Next);
    ASSERT_NE(next, nullptr);
    // Must come before SaveScore, which opens the next level. The last level's Next leads back to
    // one already won, so only there is it open beforehand.
    EXPECT_EQ(progress.IsOpen(*next), won == Count(levels)) << "only the last wraps round";
    progress.SaveScore(*level);
    level = next;
  }
  for (const G3CateroryModel& category : hub_->configs.G003) {
    EXPECT_EQ(progress.CountWon(category.ID), category.Count);
  }
}

}  // namespace
}  // namespace nook::hub
