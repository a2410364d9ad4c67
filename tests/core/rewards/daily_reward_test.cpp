/*
 * Checks when the daily reward may be collected, what it pays and which day comes next. StartAt
 * sets the virtual clock and relaunches, so two calls with different times play two visits, and
 * the first one only starts the waiting time. With a time service configured, AwaitReply has to
 * follow the launch, because the reward depends on the reply.
 */
#include <thread>

#include "core/menu/menu_test.h"
#include "engine/services/http.h"
#include "support/test_server.h"

namespace nook {
namespace {

class DailyRewardTest : public MenuTest {
 protected:
  void StartAt(DateTime now) {
    driver_.SetClock(now);
    StartMenu();
  }

  // The reply takes real time, which the virtual clock does not give it.
  void AwaitReply() {
    while (driver_.engine().http().busy()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      driver_.Step();
    }
  }

  const DateTime first_visit_{2027, 3, 1, 10};
};

TEST_F(DailyRewardTest, IsReadyOnlyAfterMoreThanADayAndOpensByItselfOnceARun) {
  StartAt(first_visit_);
  // Exactly 24 hours is not enough; one second more makes the reward ready further down.
  StartAt(first_visit_.AddDays(1));
  EXPECT_FALSE(Has("DailyRewardPanel"));
  StaticDatas::SetIsDailyRewardOpen(1);
  driver_.Load("Loading");  // A quit from here leaves the mark, as a killed program does.
  StartAt(first_visit_.AddDays(1).AddSeconds(1));
  Tap({"Close"});
  driver_.Load(kMainMenuScene);
  EXPECT_FALSE(Has("DailyRewardPanel"));

  const int hints = StaticDatas::HintsInfo();
  Tap({"DailyReward", "Collect"});
  driver_.Until("YOU GOT 10 HINTS", 1);
  Tap({"OK", "DailyReward"});
  EXPECT_FALSE(Has("Collect"));
  EXPECT_EQ(StaticDatas::HintsInfo(), hints + 10);
  EXPECT_EQ(driver_.store().GetInt("NextReward"), 1);
}

TEST_F(DailyRewardTest, CollectingTwicePaysDoubleAndKeepsTheDayAndTheLastDayLeadsToTheFirst) {
  driver_.store().SetInt("NextReward", 1);
  driver_.SetVideo(playtest::VideoOutcome::kClosed);
  StartAt(first_visit_);
  StartAt(first_visit_.AddDays(2));
  // Collecting twice leaves the day at 1, while a plain Collect moves it on. From day 6 it wraps
  // to 0, so the days run from 0 to 6.
  Tap({"CollectTwice"});
  driver_.Until("YOU GOT 2 SPINS", 2);
  EXPECT_EQ(StaticDatas::SpinsInfo(), 4);
  EXPECT_EQ(driver_.store().GetInt("NextReward"), 1);

  driver_.store().SetInt("NextReward", 6);
  StartAt(first_visit_.AddDays(4));
  Tap({"Collect"});
  EXPECT_EQ(driver_.store().GetInt("NextReward"), 0);
}

TEST_F(DailyRewardTest, BadStoredValuesStartAfresh) {
  // An unreadable time counts as no visit at all, so the first launch only starts the wait, and
  // the negative day becomes day 0 with its 10 hints.
  driver_.store().SetString("LastRewardCollectTime", "yesterday");
  driver_.store().SetInt("NextReward", -3);
  StartAt(first_visit_);
  EXPECT_FALSE(Has("DailyRewardPanel"));
  StartAt(first_visit_.AddDays(2));
  Tap({"Collect"});
  driver_.Until("YOU GOT 10 HINTS", 1);
}

TEST_F(DailyRewardTest, GoesByTheTimeServiceAndNotTheDeviceWhenThereIsOne) {
  // The last collection was on 1 March at 10:00. The first reply is just over a day later, the
  // second only 23 hours. The third is late enough but comes with status 503, and the last two
  // hold no time.
  const struct {
    const char* reply;
    int status;
    bool ready;
  } cases[] = {{R"({"currentLocalTime": "2027-03-02T10:00:01.1234567", "other": 1})", 200, true},
               {R"({"currentLocalTime": "2027-03-02T09:00:00"})", 200, false},
               {R"({"currentLocalTime": "2027-03-09T10:00:00"})", 503, false},
               {R"({"currentLocalTime": "soon"})", 200, false},
               {"<html>", 200, false}};
  TestServer server;
  driver_.Configure("timeServiceUrl", server.url());
  driver_.store().SetString("LastRewardCollectTime", first_visit_.ToString());
  for (const auto& test : cases) {
    server.Reply(test.reply, test.status);
    // The device clock is 30 days on and would grant every row, so a refusal can only come from
    // the reply.
    StartAt(first_visit_.AddDays(30));
    AwaitReply();
    EXPECT_EQ(Has("Collect"), test.ready) << test.reply;
  }
  EXPECT_EQ(server.requests().back(), "/api/TimeZone/zone?timeZone=UCT");
}

}  // namespace
}  // namespace nook
