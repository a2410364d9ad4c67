/*
 * Drives the assessment page of the real program by touch and checks which tests it offers and
 * what playing them stores. The short cases put flags in the store and open the page through
 * OpenPageWith, and Panel turns a category into a short text that can be compared. The long case
 * at the end plays the whole chain and compares the other settings and the score file with copies
 * taken before it. Flags go into the store before the scene starts, and Panel reads the page as it
 * stands, so it needs an open page.
 */
#include <map>

#include "assessment/fixture.h"
#include "assessment/menu/category_panel.h"
#include "core/score/user_score_data_base.h"
#include "engine/base/lists.h"
#include "engine/services/user_files.h"

namespace nook::assessment {
namespace {

using playtest::OpenAssessmentPage;
using ::testing::IsEmpty;

class ChainTest : public AssessmentTest {
 protected:
  void OpenPageWith(const std::vector<std::string>& flags) {
    for (const std::string& flag : flags) driver_.store().SetInt(flag, 1);
    driver_.Start(kMainMenuScene);
    OpenAssessmentPage(driver_);
  }

  /// A panel in short: "lock", or for each button "o" (open) or "-" (locked), and "+" when ticked.
  std::string Panel(const char* prefix) {
    const Node& panel = driver_.Get(prefix);
    // "both" matches no expected text, so a panel that shows its lock and its buttons together
    // fails whichever comparison it meets.
    if (panel.Find("Lock")->active()) return panel.Find("PanelButtons")->active() ? "both" : "lock";
    std::string state;
    for (const Node* button : panel.Find("PanelButtons")->children()) {
      // Checked on each reading of a panel: the caption must say LOCKED exactly when the button
      // refuses touches.
      EXPECT_EQ(driver_.TextOf(*button).starts_with("LOCKED"), !button->interactable());
      state += button->interactable() ? "o" : "-";
      if (button->Find("CompleteIcon") != nullptr) state += "+";
    }
    return state;
  }

  /// From the page, through one test and back to the page, by touch alone.
  void Play(const Category& category, int index) {
    SCOPED_TRACE(category.tests[index].name);
    driver_.Tap(category.tests[index].name);
    driver_.UntilScene("Assisment");
    driver_.Solve();
    // Some tests lead on through the runner scene and the others end at Home. Both ways return to
    // the page, so calls can follow one another.
    if (driver_.Shows("GamePlayButton")) {
      driver_.TapWhenReady("GamePlayButton");
      driver_.UntilScene(kRunnerScene);
    } else {
      EXPECT_FALSE(driver_.Shows("Next") || driver_.Shows("Continue"));
      driver_.TapWhenReady("Home");
    }
    OpenAssessmentPage(driver_);
  }

  /// The same for a HUD game, which sets no flag and is ticked off by hand.
  void PlayAndTick(const Category& category, int index) {
    Play(category, index);
    // The flag must still be missing here, or the tap below would tick off the test after this
    // one.
    EXPECT_FALSE(category.flag(index).IsDone());
    driver_.Tap(std::string("Unlock ") + category.flag_prefix);
  }

  /// Everything stored but the assessment's own keys, the hand-over keys, the wallet and the counts
  /// of the rate prompt.
  std::map<std::string, Store::Value> OtherSettings() {
    std::vector<std::string> own = {"LoadSceneName",        "LoadModuleName",  "SelectedMenu",
                                    "IsReturnFromMiniGame", "Hints",           "Lives",
                                    "rateBoxCount",         "rateBoxFirstShow"};
    for (const Category* category : kCategories) {
      own.emplace_back(category->index_key);
      for (int index = 0; index < Count(category->tests); ++index) {
        own.push_back(category->flag_prefix + std::to_string(index));
      }
    }
    std::map<std::string, Store::Value> settings;
    for (const std::string& key : driver_.store().Keys()) {
      // Filtering by exact key keeps a setting that merely resembles one of the assessment's own
      // in the comparison.
      if (!Has(own, key)) settings[key] = *driver_.store().Find(key);
    }
    return settings;
  }

  std::optional<std::string> ScoreFile() {
    return driver_.engine().files().Read(UserScoreDataBase::kFileName);
  }
};

TEST_F(ChainTest, AFreshPageOffersOnlyTheFirstTest) {
  // A flag counts as done at 1, which OpenPageWith stores. The 2 leaves the first test without its
  // "+" and the second one locked.
  driver_.store().SetInt("AttentionMentalControl0", 2);
  OpenPageWith({});
  EXPECT_EQ(Panel("AttentionMentalControl"), "o---");
  for (const char* prefix : {"AssismentMemory", "ReasonCal", "ReactionTime", "SpatialProcess"}) {
    EXPECT_EQ(Panel(prefix), "lock") << prefix;
  }
  EXPECT_EQ(driver_.Find("Unlock ReasonCal"), nullptr);
  driver_.Tap("AttentionMentalControl 1");
  // Gives a scene change time to happen, so that the check below proves the tap led nowhere.
  driver_.Wait(3);
  EXPECT_EQ(driver_.scene(), kMainMenuScene);
}

TEST_F(ChainTest, AButtonLooksOnlyAtTheFlagBeforeIt) {
  OpenPageWith({"AttentionMentalControl0", "AttentionMentalControl2"});
  // Flag 0 ticks the first button and opens the second. Flag 1 is missing, so the third is locked,
  // yet flag 2 ticks it and opens the fourth.
  EXPECT_EQ(Panel("AttentionMentalControl"), "o+o-+o");
}

TEST_F(ChainTest, OpenNextTestSetsTheFirstMissingFlagAndRefreshesOtherPanels) {
  OpenPageWith({"AttentionMentalControl3", "AssismentMemory0", "AssismentMemory1", "ReasonCal1"});
  driver_.Tap("Unlock ReasonCal");
  EXPECT_EQ(Panel("ReasonCal"), "o+o+o");
  // The third memory test stays locked although the flag before it is set. It opens below, once
  // the last reasoning flag is there.
  EXPECT_EQ(Panel("AssismentMemory"), "o+o+-");
  driver_.Tap("Unlock ReasonCal");
  EXPECT_EQ(Panel("AssismentMemory"), "o+o+o");
  EXPECT_EQ(driver_.Find("Unlock ReasonCal"), nullptr);
}

TEST_F(ChainTest, TickingOffTheLastAttentionTestOpensTheMemoryPanel) {
  OpenPageWith({});
  driver_.Get<CategoryPanel>("AttentionMentalControl").TestAphabetsLevelComplete();
  driver_.Step();
  // Only the last flag was set: the fourth button is ticked but locked, because flag 2 is missing.
  // The memory panel opens all the same.
  EXPECT_EQ(Panel("AttentionMentalControl"), "o---+");
  EXPECT_EQ(Panel("AssismentMemory"), "o--");
}

TEST_F(ChainTest, ThePageOpensAtTheTestThatWasJustPlayedAndWaitsToBeTickedOff) {
  kReasoning.Choose(0);
  OpenPageWith({"AttentionMentalControl3", "AssismentMemory0"});
  EXPECT_TRUE(driver_.Shows("Unlock ReasonCal"));
}

TEST_F(ChainTest, TheClockTestStoresNoIndex) {
  OpenPageWith({"ReactionTime2", "SpatialProcess1"});
  driver_.Tap("Clock faces");
  EXPECT_EQ(driver_.store().GetString("LoadModuleName"),
            "UI/Assisment/SPATIALPROCESSING/SpatialClock");
  EXPECT_FALSE(driver_.store().Has("SpatialGridLevel"));
}

TEST_F(ChainTest, TheBreakStoresItsTimeAndLeadsThroughTheRunnerScene) {
  OpenPageWith({"AttentionMentalControl3"});
  driver_.Tap("Break");
  driver_.UntilReady("Btn_OK");
  // The clock is set just before the tap, since the tap is what stores the time. The text counts
  // ticks of 100 nanoseconds from the start of year 1: 730119 days of 864000000000 ticks make
  // 630822816000000000.
  driver_.SetClock(DateTime(2000, 1, 1));
  driver_.Tap("Btn_OK");
  EXPECT_EQ(driver_.store().GetString("lastGamePlayed"), "630822816000000000");
  driver_.UntilScene(kRunnerScene);
}

TEST_F(ChainTest, AllSixteenTestsArePlayedFromAFreshInstallAndTouchNoOtherGame) {
  driver_.Start();
  OpenAssessmentPage(driver_);
  // As a player leaves them who was last deep in another game.
  driver_.store().SetString("GameName", "TRIVIA");
  driver_.store().SetInt("GameLevel", 57);
  // Taken after the start and the opening of the page, so that keys written by these do not count
  // as changes.
  const auto settings = OtherSettings();
  const std::optional<std::string> scores = ScoreFile();

  for (int index = 0; index < 4; ++index) Play(kAttention, index);
  Play(kMemory, 0);
  // The order follows the locks: the reasoning tests come between the first memory test and the
  // last, which waits for them.
  PlayAndTick(kReasoning, 0);
  Play(kReasoning, 1);
  Play(kReasoning, 2);
  Play(kMemory, 1);
  Play(kMemory, 2);
  for (int index = 0; index < 3; ++index) Play(kReaction, index);
  for (int index = 0; index < 3; ++index) PlayAndTick(kSpatial, index);

  for (const Category* category : kCategories) {
    EXPECT_EQ(category->FirstNotDone(), std::nullopt) << category->title;
  }
  // Comparing whole maps catches added and removed keys as well as changed values.
  EXPECT_EQ(OtherSettings(), settings);
  EXPECT_EQ(ScoreFile(), scores);
  EXPECT_THAT(driver_.log().Problems(), IsEmpty());
}

}  // namespace
}  // namespace nook::assessment
