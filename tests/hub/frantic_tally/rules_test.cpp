/*
 * Checks the rules of a board of seven rows and five columns on the model alone. Restore writes a
 * chosen position into the store and enters the hub anew, so the generator loads it as a saved
 * run. The tests then make moves and compare the returned cells with the stored values. Row 0 is
 * the bottom row and squares pack upwards, towards cells 30 to 34.
 */
#include "hub/frantic_tally/rules.h"

#include "hub/hub_fixture.h"

namespace nook::hub {
namespace {

using testing::ElementsAre;

class FranticTallyRulesTest : public HubModelTest {
 protected:
  /// Restores a board from its top rows, the topmost first.
  G2BoardGenerator Restore(const std::vector<std::vector<int>>& rows) {
    std::vector<int> cells(35);
    for (int row = 0; row < Count(rows); ++row) {
      // The first row given lands on cells 30 to 34, the next on 25 to 29. Cells not given stay 0,
      // which is empty.
      std::ranges::copy(rows[row], cells.begin() + NumberBoard::GetIndex(6 - row, 0));
    }
    store_.SetBool(kFranticTallyGuideKey, true);
    // The store outlives a Visit, so an earlier case's score would otherwise count towards the
    // next.
    store_.Delete("LocalData_OldScore");
    // Must precede WriteNumbers: both write the board key, and the later write stays.
    SaveBoard(GameId::kFranticTally, "", "0,0,2,0,0");
    WriteNumbers(store_, "LocalData_OldGame", cells);
    return G2BoardGenerator(Visit());
  }
};

TEST_F(FranticTallyRulesTest, AGroupDoublesForEveryTwoSquares) {
  struct Case {
    std::vector<int> row;
    int number;
    int score;
    bool celebrated;
  };
  // A group of n squares doubles (n + 1) / 2 times, rounded down, so three 8s and four 8s both
  // make 32. Each square but the first scores ten times the exponent: three 8s give 2 * 10 * 3 =
  // 60. The last case repeats the one before it, whose record is still stored.
  for (const Case& each : std::vector<Case>{{{8, 8}, 16, 30, false},
                                            {{8, 8, 8}, 32, 60, false},
                                            {{8, 8, 8, 8}, 32, 90, false},
                                            {{2, 2, 2, 2, 2}, 16, 40, false},
                                            {{32, 32}, 64, 50, false},
                                            {{64, 64}, 128, 60, true},
                                            {{64, 64}, 128, 60, false}}) {
    G2BoardGenerator game = Restore({each.row});
    const Merge merge = game.Delete(30).value();
    EXPECT_EQ(merge.number, each.number);
    EXPECT_EQ(game.Score(), each.score);
    EXPECT_EQ(merge.is_new_record, each.celebrated);
  }
}

TEST_F(FranticTallyRulesTest, ColumnsFillAndPackFromTheTop) {
  G2BoardGenerator game = Restore({{4, 8}, {8}, {4}, {8}, {4}, {8, 16}});
  EXPECT_TRUE(game.IsUnsettled());
  // The 16 on cell 6 rises to 26, directly under the 8 on 31.
  EXPECT_THAT(game.Down().drops, ElementsAre(sDropData{6, 26}));
  EXPECT_FALSE(game.IsUnsettled());
  EXPECT_EQ(game.AddBock(0), 0);
  EXPECT_EQ(game.AddBock(0), kNoCell);
  EXPECT_EQ(game.AddBock(4), 34);
}

TEST_F(FranticTallyRulesTest, TheHammerClearsUpToThreeRowsForFree) {
  G2BoardGenerator game = Restore({});
  // The hammer takes the chosen row and up to two above it: rows 5 and 6 here, rows 2 to 4 for
  // cell 12.
  EXPECT_EQ(game.Use(27, Prop::kHammer).size(), 10U);
  const std::vector<int> cells = game.Use(12, Prop::kHammer);
  EXPECT_EQ(cells.front(), 10);
  EXPECT_EQ(cells.back(), 24);
  EXPECT_EQ(hub_->player.gems(), 250);
}

TEST_F(FranticTallyRulesTest, TheCoinStaysOnItsColumnsLandingCell) {
  G2BoardGenerator game = Restore({{2, 4, 8, 16, 32}});
  while (game.CoinIndex() == kNoCell) game.RandomCoinPosition();
  // The coin lies under its column's lowest square. Once that square is bombed, the landing cell
  // is one row higher, and the coin must be there.
  const int above = game.CoinIndex() + NumberBoard::kColumns;
  game.Use(above, Prop::kBomb);
  game.Down();
  EXPECT_TRUE(game.TakeCoin(above));
  EXPECT_FALSE(game.TakeCoin(above));
  EXPECT_EQ(hub_->player.gems(), 255);
}

TEST_F(FranticTallyRulesTest, TheRunEndsWhenASquareOrTheCeilingMeetsTheLine) {
  G2BoardGenerator game = Restore({{2}, {4}});
  game.SetSlide(559);
  EXPECT_FALSE(game.HasReachedEnd());
  game.SetSlide(560);
  EXPECT_TRUE(game.HasReachedEnd());
  EXPECT_EQ(G2BoardGenerator(*hub_).slide(), 560);
  game.StartNewGame();
  // The default of 1 tells a stored 0 from a missing key.
  EXPECT_EQ(store_.GetFloat("LocalData_OldPosY", 1), 0);
  game.SetSlide(770);
  EXPECT_TRUE(game.HasReachedEnd());
}

TEST_F(FranticTallyRulesTest, ALowerBestLeavesTheBestScoreAchievementAlone) {
  Visit().achievements.Raise(kBestScore, 5000);
  Restore({{8, 8}}).Delete(30);
  EXPECT_EQ(Stored("Record_Score"), "0,30,0");
  EXPECT_EQ(hub_->achievements.Get(kBestScore)->value, 5000);
}

}  // namespace
}  // namespace nook::hub
