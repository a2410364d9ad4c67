/*
 * Checks the five-by-five merge rules on the model, move by move: AddNumber changes a cell, Delete
 * merges its group, and Down lets squares fall and refills the gaps. AutoDelete finds the groups
 * that form without a drop. Restore loads a given board and life bar with the guide marked as
 * done, while a plain Visit starts with the guide. Row 0 is at the bottom, so refills appear in
 * the upper cells.
 */
#include "hub/merge_plus/rules.h"

#include "hub/hub_fixture.h"

namespace nook::hub {
namespace {

using testing::ElementsAre;

class MergePlusRulesTest : public HubModelTest {
 protected:
  static constexpr char kQuietBoard[] = "1,2,3,4,5,3,4,5,1,2,5,1,2,3,4,2,3,4,5,1,4,5,1,2,9";

  Game1DataLoader Restore(const char* board, const char* life) {
    store_.SetBool(kMergePlusGuideKey, true);
    SaveBoard(GameId::kMergePlus, board, life);
    return Game1DataLoader(Visit());
  }
};

TEST_F(MergePlusRulesTest, TheGuideMoveMergesSixTwos) {
  Game1DataLoader game(Visit());
  EXPECT_EQ(game.AddNumber(12), 2);
  // The played cell comes first and is where the merged number stays.
  EXPECT_THAT(game.Map().GetDeletList(12), ElementsAre(12, 11, 16, 13, 18, 7));
  const Merge merge = game.Delete(12).value();
  EXPECT_EQ(merge.number, 3);
  // A square travels through its own group: from 16 by way of 11 to 12.
  EXPECT_THAT(merge.routes.front().paths, ElementsAre(16, 11, 12));
  EXPECT_EQ(Stored("OldScore"), "100,0,0");
  EXPECT_EQ(hub_->player.exp(), 10);
  // Six squares merge, but the one on cell 12 stays, so five are removed.
  EXPECT_EQ(hub_->tasks.Get(kTaskBlocksRemoved)->value, 5);
  EXPECT_NE(game.BloodList().back(), 0) << "a merge earns a life number";

  const Fall fall = game.Down();
  // Column 1 lost 11 and 16: 21 drops to 11, and 16 and 21 are refilled. Column 2 lost one square
  // and column 3 two.
  EXPECT_THAT(fall.refills, ElementsAre(16, 21, 22, 18, 23));
  EXPECT_EQ(fall.drops.front(), (sDropData{21, 11}));
  EXPECT_FALSE(game.IsInGuide());
}

TEST_F(MergePlusRulesTest, NewBoardsHoldNoGroup) {
  Game1DataLoader game = Restore(kQuietBoard, "1,0,0,0,0");
  for (int deal = 0; deal < 200; ++deal) {
    game.StartNewGame();
    ASSERT_FALSE(game.IsUnsettled());
  }
  EXPECT_EQ(Stored("OldLife"), "1,1,1,1,1");
}

TEST_F(MergePlusRulesTest, APairOrAnEmptiedCellEarnsNothing) {
  Game1DataLoader game = Restore(kQuietBoard, "1,-2,0,0,0");
  // 1 + 1 makes a 2 beside the 2 on cell 1. Two squares are not enough for a merge.
  game.AddNumber(0);
  EXPECT_FALSE(game.Delete(0));
  // 1 - 2 would be below zero and is held at 0, an emptied cell that the next fall closes from
  // above.
  EXPECT_EQ(game.AddNumber(8), 0);
  EXPECT_FALSE(game.Delete(8));
  EXPECT_THAT(game.Down().refills, ElementsAre(23));
  EXPECT_EQ(game.Score(), 0);
  EXPECT_TRUE(game.IsGameOver());
}

TEST_F(MergePlusRulesTest, ChainsStartFromTheTopAndARecordIsCelebratedOnce) {
  // Three 5s lie in the top row and three in the bottom row. The top group goes first and makes
  // the record 6; the second 6 is no longer new.
  Game1DataLoader game = Restore("5,5,5,4,1,3,4,2,1,2,2,1,3,2,4,1,3,4,3,1,5,5,5,2,9", "1,0,0,0,0");
  const Merge first = game.AutoDelete().value();
  const Merge second = game.AutoDelete().value();
  EXPECT_EQ(first.kept, 22);
  EXPECT_TRUE(first.is_new_record);
  EXPECT_EQ(second.kept, 2);
  EXPECT_FALSE(second.is_new_record);
  EXPECT_FALSE(game.AutoDelete());
}

TEST_F(MergePlusRulesTest, PropsClearTheirCellsForTheirPrice) {
  const std::pair<Prop, std::vector<int>> cases[] = {
      {Prop::kBomb, {6}},
      {Prop::kHammer, {5, 6, 7, 8, 9, 1, 11, 16, 21}},
      {Prop::kStar, {20, 6, 17, 3, 14}},
  };
  for (const auto& [prop, cells] : cases) {
    EXPECT_EQ(Restore(kQuietBoard, "1,0,0,0,0").Use(6, prop), cells);
  }
  // The store keeps the balance from one Restore to the next, so the three prices add up.
  EXPECT_EQ(hub_->player.gems(), 250 - 50 - 75 - 100);
  EXPECT_EQ(hub_->achievements.Get(kPropsUsed)->value, 3);
}

TEST_F(MergePlusRulesTest, TheScoreComesBackOnlyWithItsBoard) {
  store_.SetString("LocalData_OldScore", "900,0,0");
  // A damaged life bar is replaced by five 1s without costing the board or its score.
  EXPECT_EQ(Restore(kQuietBoard, "2,what").Score(), 900);
  EXPECT_EQ(Stored("OldLife"), "1,1,1,1,1");
  // Three cells do not make a board, so a new game starts from 0.
  EXPECT_EQ(Restore("1,2,3", "1,0,0,0,0").Score(), 0);
  EXPECT_TRUE(log_.Contains("LocalData_OldGame"));

  // The score is written again because the new game above reset it. This time the board belongs to
  // another game and must not be taken over.
  store_.SetString("LocalData_OldScore", "900,0,0");
  SaveBoard(GameId::kConnect, kQuietBoard, "1,0,0,0,0");
  EXPECT_EQ(Game1DataLoader(Visit()).Score(), 0);
  EXPECT_NE(Stored("OldGame"), kQuietBoard);
}

}  // namespace
}  // namespace nook::hub
