/*
 * Checks daily tasks, tiered achievements and the sign-in chain by the text they leave in the
 * store. Each test prepares a table, a stored value or the date, calls Visit() to reach the hub's
 * data, and compares what is stored afterwards. Later steps build on what earlier ones stored, so
 * their order matters.
 */
#include "hub/hub_fixture.h"

namespace nook::hub {
namespace {

using ProgressTest = HubModelTest;

TEST_F(ProgressTest, ATaskIsClaimedOnceAndStartsAgainTheNextDay) {
  // With a target of 10, a count of 7 is refused and 7 + 5 = 12 is claimed. The next 1 still
  // raises the count to 13 but earns no second claim.
  SetTable("Task", R"([{"ID":100101,"Value":10}])");
  TaskData& tasks = Visit().tasks;
  tasks.Add(kTaskBlocksRemoved, 7);
  EXPECT_FALSE(tasks.Finish(kTaskBlocksRemoved));
  tasks.Add(kTaskBlocksRemoved, 5);
  EXPECT_TRUE(tasks.Finish(kTaskBlocksRemoved));
  tasks.Add(kTaskBlocksRemoved, 1);
  EXPECT_FALSE(tasks.Finish(kTaskBlocksRemoved));
  EXPECT_FALSE(Visit().timer.Update());
  EXPECT_EQ(Stored("Task_100101"), "-1,13,100101,-3");

  PassDays(1);
  EXPECT_TRUE(Visit().timer.Update());
  EXPECT_EQ(Stored("Task_100101"), "-1,0,100101,-1");
  PassDays(1);
  // Leaves the clock one second short of 24 hours after the last rollover.
  calendar_.Set(calendar_.Now().AddSeconds(-1));
  EXPECT_FALSE(hub_->timer.Update()) << "within a visit, the next rollover is 24 hours later";
}

TEST_F(ProgressTest, AnAchievementWalksItsTiersAndResumesWhenTheTableGrows) {
  const std::string tiers = R"([{"ID":1,"Type":2,"Next":2,"Value":100},
                                {"ID":2,"Type":2,"Next":3,"Value":120})";
  SetTable("Achive", tiers + "]");
  AchiveData& achievements = Visit().achievements;
  // One count of 150 pays for both tiers, 100 and then 120. The tier of 200 added later is out of
  // its reach, so the last field goes from -3 to -1.
  achievements.Add(kBlocksRemoved, 150);
  EXPECT_TRUE(achievements.Finish(kBlocksRemoved));
  EXPECT_EQ(Stored("Achive_2"), "2,150,2,-2");
  EXPECT_TRUE(achievements.Finish(kBlocksRemoved));
  EXPECT_FALSE(achievements.Finish(kBlocksRemoved));
  EXPECT_EQ(Stored("Achive_2"), "2,150,2,-3");

  SetTable("Achive", tiers + R"(,{"ID":3,"Type":2,"Value":200}])");
  Visit();
  EXPECT_EQ(Stored("Achive_2"), "2,150,3,-1");
}

TEST_F(ProgressTest, AnAchievementOnATierThatIsNotItsOwnKeepsItsCounter) {
  for (const char* stored : {"2,150,7,-1", "2,150,200505,-1"}) {
    store_.SetString("LocalData_Achive_2", stored);
    Visit();
    EXPECT_EQ(Stored("Achive_2"), "2,150,200201,-2") << stored;
  }
}

TEST_F(ProgressTest, TheSignInChain) {
  struct Step {
    int days_later;
    const char* states;
    bool claim;
  };
  // In the states, 1 is a day open to claim, 2 a claimed day and 0 a day still closed. They are
  // read before the step's own claim, so the claim of the second step shows as the 2 in the third.
  const Step steps[] = {
      {0, "", false},                // nothing on the install day
      {1, "1,0,0,0,0,0,0", true},    //
      {0, "2,0,0,0,0,0,0", false},   // a second visit on the same day
      {1, "2,1,0,0,0,0,0", false},   //
      {1, "2,1,0,0,0,0,0", false},   // an unclaimed day holds the chain
      {1, "1,0,0,0,0,0,0", true},    // and then resets it
      {1, "2,1,0,0,0,0,0", true},    //
      {2, "1,0,0,0,0,0,0", true},    // a missed day
      {-1, "1,0,0,0,0,0,0", false},  // a clock turned back
  };
  for (const Step& step : steps) {
    PassDays(step.days_later);
    LoginData& login = Visit().login;
    EXPECT_EQ(Stored("SignData"), step.states) << "step " << &step - steps;
    if (!step.claim) continue;
    EXPECT_FALSE(login.Claim(7));
    // The dereference needs a claimable day, so only steps whose states hold a 1 may set claim.
    EXPECT_TRUE(login.Claim(*login.FirstClaimableDay()));
  }
  EXPECT_EQ(store_.GetInt("Hints"), 270);
}

}  // namespace
}  // namespace nook::hub
