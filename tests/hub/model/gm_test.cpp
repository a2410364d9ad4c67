/*
 * Checks the player's progress: experience and levels, gems, records, skins, and recovery from
 * damaged values. Results are often read from the store's strings, or through a second Visit, to
 * show that they were saved and not just held in memory. Time moves only through the fixture's
 * calendar.
 */
#include "hub/hub_fixture.h"

namespace nook::hub {
namespace {

using testing::ElementsAre;
using PlayerTest = HubModelTest;

TEST_F(PlayerTest, OneGainCanRaiseSeveralLevelsButMustPassTheThreshold) {
  SetTable("Player", R"([{"ID":1,"Exp":10},{"ID":2,"Exp":20}])");
  HubState& hub = Visit();
  std::vector<bool> heard;
  const Connection listener =
      hub.events.AddExpHandle.Connect([&](bool up) { heard.push_back(up); });
  // Exactly 10 does not pass the threshold of 10, so the level stays.
  EXPECT_FALSE(hub.player.AddExp(10));
  // The total of 55 pays 10, then 20, then 20 again, since the last row also serves the levels
  // after it. That leaves level 4 with 5 over, and the rise is announced once, not three times.
  EXPECT_TRUE(hub.player.AddExp(45));
  EXPECT_THAT(heard, ElementsAre(false, false, true));
  EXPECT_EQ(Visit().player.lv(), 4);
  EXPECT_EQ(hub_->player.exp(), 5);
  EXPECT_EQ(hub_->achievements.Get(kLevelsGained)->value, 4);
}

TEST_F(PlayerTest, LevelsEndAt120) {
  store_.SetInt("LocalData_Lv", 119);
  GM& player = Visit().player;
  EXPECT_TRUE(player.AddExp(1'000'000));
  EXPECT_FALSE(player.AddExp(1));
  EXPECT_EQ(player.lv(), 120);
  // At the last level experience is held at that level's own threshold.
  EXPECT_EQ(player.exp(), hub_->configs.TPlayers.Find(120)->Exp);
}

TEST_F(PlayerTest, GemsAreTheHintsAndEveryAwardPaysFive) {
  GM& player = Visit().player;
  // The argument is not the amount paid: 250 + 5 - 55 = 200.
  player.AddDiamond(100);
  player.ConsumeGEM(55);
  EXPECT_EQ(store_.GetInt("Hints"), 200);
  // Having exactly the price is enough.
  EXPECT_TRUE(player.isFullGEM(200));
  EXPECT_FALSE(player.isFullGEM(201));
}

TEST_F(PlayerTest, RecordsOnlyRise) {
  GM& player = Visit().player;
  player.SaveScoreRecord(GameId::kFranticTally, 600);
  // A lower score is dropped and leaves the stored 600 as it was.
  player.SaveScoreRecord(GameId::kFranticTally, 500);
  player.SaveG003ScoreRecord(302, 30105);
  player.SaveG003ScoreRecord(302, 0);
  EXPECT_EQ(Stored("Record_Score"), "0,600,0");
  EXPECT_EQ(Stored("G003_Record_Score_302"), "30105");
}

TEST_F(PlayerTest, DamagedValuesReadAsTheirDefaults) {
  // One text that fits none of these formats; the numbers below are out of range instead.
  for (const char* key : {"OldScore", "Record_Score", "SkinData", "InitTime", "SignData", "Timer",
                          "Task_100101", "Achive_2", "G003_Record_Score_302", "SkinFreeTime"}) {
    store_.SetString(std::string("LocalData_") + key, "7,x");
  }
  for (const char* key : {"LocalData_Lv", "LocalData_GameId", "LocalData_SkinID"}) {
    store_.SetInt(key, 999);
  }
  GM& player = Visit().player;
  EXPECT_TRUE(log_.Contains("LocalData_Task_100101"));
  // Loading also writes the repaired defaults back to the store.
  EXPECT_EQ(Stored("Task_100101"), "-1,0,100101,-1");
  EXPECT_EQ(Stored("Achive_2"), "2,0,200201,-1");
  EXPECT_EQ(Stored("InitTime"), "2027-03-01");
  EXPECT_EQ(player.lv(), 1);
  EXPECT_EQ(player.GetLocalSkinID(), 1);
  EXPECT_FALSE(player.isSavedGame());
  EXPECT_FALSE(hub_->login.FirstClaimableDay());
  EXPECT_EQ(player.GetG003ScoreRecord(302), GM::kLockedCategory);
  EXPECT_THAT(player.GetSkinData(), ElementsAre(SkinStatus::kOwned, SkinStatus::kLocked));
  player.SaveScore(GameId::kConnect, 30002);
  // The unreadable list is started again with a 0 for each of the other games.
  EXPECT_EQ(Stored("OldScore"), "0,0,30002");
}

TEST_F(PlayerTest, ATrialSkinIsTakenBackOnTheFourthDay) {
  GM& player = Visit().player;
  player.SetSkinData(2, SkinStatus::kTrial);
  player.SetSkinFreeTime(2, calendar_.Now());
  player.SetLocalSkinID(2);
  // The trial still holds after three full days; the day after that ends it.
  PassDays(3);
  hub_->timer.Update();
  EXPECT_EQ(player.GetLocalSkinID(), 2);
  PassDays(1);
  // The passing of time changes nothing by itself; the timer's update takes the skin back and
  // selects skin 1.
  hub_->timer.Update();
  EXPECT_EQ(player.GetLocalSkinID(), 1);
  EXPECT_EQ(Stored("SkinData"), "0,1");
}

}  // namespace
}  // namespace nook::hub
