/*
 * Plays the HUD's part in a run: lives, hints, timer, pause menu, store and game over screen. The
 * fixture installs a stub game, opens it and begins a run, and actions handed to the HUD write
 * their names into one list, so tests can check which ran and in what order. Many cases press
 * something while a panel, video or delayed action is still on its way, so the waits are part of
 * what they test.
 */
#include "core/hud/hud_controller.h"

#include <gmock/gmock.h>

#include "core/catalogue/game_creator_controller.h"
#include "core/catalogue/games_container.h"
#include "core/game_over/game_over_controller.h"
#include "core/kits/timers.h"
#include "core/score/user_score_data_base.h"
#include "core/settings/navigation.h"
#include "core/settings/static_datas.h"
#include "playtest/bots/hud_steps.h"

namespace nook {
namespace {

using playtest::VideoOutcome;
using testing::ElementsAre;

constexpr char kGame[] = "ATTENTION";

class TestScene : public Node {
 public:
  TestScene() { GameCreatorController::CreateModule(*this); }
};

/// A HUD around an empty game of two levels, driven by the test as a game would drive it.
class Hud : public testing::Test {
 protected:
  void SetUp() override {
    const GameModule game{FactoryOf<Node>(),
                          [](const Assets&) { return LevelCounts::Numbered(2, 10); }, true};
    // The same module is installed twice, as a menu game and as the assessment "Test", so that
    // both ways into a run can be compared.
    driver.engine().Service<GamesContainer>().Install(
        {{{kMainMenuScene, FactoryOf<Node>()}, {kAssessmentScene, FactoryOf<TestScene>()}},
         {{"All", {{kGame, "🎯", game}}}},
         {{"Test", game}}});
    driver.Open(kGame);
    Begin();
  }

  // Needed again after each scene change, because the new HUD has no actions, question or timer
  // yet.
  void Begin() {
    hud().Init({}, Note("hint"), Note("time end"), 10);
    // Question 9 of 10 is not the last, so a wrong answer here still costs a life.
    hud().UpdateQuestionNo(9);
    driver.Wait(0.6f);
    hud().StartTimer(30);
  }

  // Looked up on each call, as a reference kept from before a scene change would dangle.
  HudController& hud() { return driver.Get<HudController>(); }
  Action Note(const char* call) {
    return [this, call] { calls.emplace_back(call); };
  }
  void AnswerWrong() {
    hud().AnswerWrong(
        Note("continue"), [this](bool) { calls.emplace_back("game over"); }, true);
  }
  bool TimerRuns() {
    // The check itself lets 0.2 seconds pass, which also moves on anything else that is pending.
    const float before = hud().timer().timeRemaining();
    driver.Wait(0.2f);
    return hud().timer().timeRemaining() < before;
  }
  void EndRun(int corrects) {
    hud().GameOver(GameOverStatus::WIN, corrects);
    playtest::AwaitGameOver(driver);
  }
  void Leave(const char* button) {
    // Taken before the tap: the handle turns empty when this HUD is destroyed, whereas a later
    // lookup could find its successor.
    const Handle<Node> left(&hud());
    driver.TapWhenReady(button);
    driver.Until([&] { return !left; });
  }
  static float StoredScore() {
    return UserScoreDataBase::Instance().GetLevelScores(kGame)->at(0).score;
  }

  playtest::Driver driver;
  std::vector<std::string> calls;
};

TEST_F(Hud, AWrongAnswerCostsALifeUnlessItIsTheLast) {
  AnswerWrong();
  EXPECT_EQ(driver.TextOf("Lives"), "24");
  hud().UpdateQuestionNo(10);
  // The last question now has two sub-questions, so the first wrong answer still costs a life and
  // goes on. The second ends the run for free, leaving 25 - 2 = 23.
  hud().SetSubQuestionInfo(true, 2, 1);
  AnswerWrong();
  hud().UpdateCurrentSubQuestion();
  AnswerWrong();
  EXPECT_THAT(calls, ElementsAre("continue", "continue"));
  // The game over action comes after a short delay, not within the call.
  driver.Wait(0.4f);
  EXPECT_EQ(calls.back(), "game over");
  EXPECT_EQ(StaticDatas::LivesInfo(), 23);
}

TEST_F(Hud, WithoutLivesOnlyAWatchedVideoGoesOn) {
  StaticDatas::SetLivesInfo(0);
  const auto offer = [this](const char* button, VideoOutcome video) {
    driver.SetVideo(video);
    AnswerWrong();
    driver.TapWhenReady(button);
    driver.Wait(1);
  };
  offer("Close", VideoOutcome::kEarned);
  offer("WatchVideo", VideoOutcome::kClosed);
  offer("WatchVideo", VideoOutcome::kEarned);
  EXPECT_THAT(calls, ElementsAre("game over", "game over", "continue"));
  // The video's five lives stay whole; the wrong answer is not charged on top.
  EXPECT_EQ(StaticDatas::LivesInfo(), 5);
}

TEST_F(Hud, LivesEarnedBeforeTheDialogComesSpareIt) {
  StaticDatas::SetLivesInfo(0);
  AnswerWrong();
  // Tapping the counter earns lives by video before the delayed dialog opens, which must then
  // notice that it is no longer needed.
  driver.Tap("Lives");
  driver.Wait(3);
  EXPECT_THAT(calls, ElementsAre("continue"));
  EXPECT_FALSE(driver.Sees("Get Free Life"));
}

TEST_F(Hud, TheTimeEndActionWaitsForTheTimeOverPanel) {
  hud().StartTimer(1);
  // One second of timer and over three of panel: the action must not run while the panel is still
  // up.
  driver.Wait(4.2f);
  EXPECT_TRUE(hud().isTimerOver());
  EXPECT_TRUE(driver.Shows("TimeOverPanel"));
  EXPECT_TRUE(calls.empty());
  driver.Wait(0.4f);
  EXPECT_THAT(calls, ElementsAre("time end"));
}

TEST_F(Hud, AHintNeedsItsWholePrice) {
  StaticDatas::SetHintsInfo(49);
  EXPECT_TRUE(hud().ReduceHint());
  // The price is 25, so 49 pays once and the remaining 24 is refused untouched. The refusal opens
  // a dialog that holds the timer until it is closed.
  EXPECT_FALSE(hud().ReduceHint());
  EXPECT_EQ(StaticDatas::HintsInfo(), 24);
  EXPECT_FALSE(TimerRuns());
  driver.TapWhenReady("Close");
  EXPECT_TRUE(TimerRuns());
}

TEST_F(Hud, AFreezeIsPaidOnceAndHoldsUntilTheNextQuestion) {
  driver.Tap("Freeze");
  EXPECT_FALSE(driver.CanTap("Freeze")) << "a frozen timer";
  // The second tap must not charge again: 250 - 10 = 240.
  driver.Tap("Freeze");
  // Resuming does not lift a freeze; starting the timer for the next question does.
  hud().ResumeTime();
  EXPECT_EQ(StaticDatas::HintsInfo(), 240);
  EXPECT_FALSE(TimerRuns());
  hud().StartTimer();
  EXPECT_TRUE(TimerRuns());
  EXPECT_TRUE(driver.CanTap("Freeze"));
}

TEST_F(Hud, ClosingTheStoreDoesNotStartAStoppedTimer) {
  // One hint short of the price, so the tap opens the store instead of freezing.
  StaticDatas::SetHintsInfo(9);
  hud().StopTimer();
  driver.Tap("Freeze");
  driver.TapWhenReady("Close");
  EXPECT_FALSE(TimerRuns());
}

TEST_F(Hud, PauseStopsTimeUnlessResumedOnItsWayIn) {
  driver.Key(Key::kBack);
  driver.Wait(0.6f);
  EXPECT_FALSE(TimerRuns());
  driver.Tap("MusicSlider");
  EXPECT_NEAR(StaticDatas::GetMusicVolume(), 0.5f, 0.05f);
  driver.Tap("Resume");
  EXPECT_TRUE(TimerRuns());

  driver.TapWhenReady("Pause");
  // Back closes the menu while it is still coming in. If its entrance stopped time at the end
  // regardless, the timer would stay stopped with no menu to resume it.
  driver.Key(Key::kBack);
  driver.Wait(1);
  EXPECT_TRUE(TimerRuns());
}

TEST_F(Hud, AVideosAnswerLeavesThePauseInForce) {
  driver.SetVideo(VideoOutcome::kClosed);
  driver.Tap("Hints");
  // The pause menu opens while the video is unanswered; the answer must not restart the timer
  // beneath it.
  driver.Key(Key::kBack);
  driver.Wait(1);
  driver.Expect("Paused");
  EXPECT_FALSE(TimerRuns());
}

TEST_F(Hud, LeavingFromThePauseMenuDropsAPendingGameOver) {
  driver.Tap("Pause");
  driver.Wait(0.3f);
  hud().UpdateQuestionNo(10);
  // A wrong last answer leaves a delayed game over behind, which must die with the HUD and not
  // call into a scene that is gone.
  AnswerWrong();
  Leave("Home");
  EXPECT_EQ(driver.scene(), kMainMenuScene);
  EXPECT_TRUE(calls.empty());
}

TEST_F(Hud, ARunThatEndsAsThePauseMenuComesInStillCountsUp) {
  driver.Tap("Pause");
  EndRun(6);
  driver.Expect("60%");
}

TEST_F(Hud, AFaultlessRunPaysOnceDoublesOnceAndLeadsToTheLastLevel) {
  // EndRun reports the same end a second time, and this must not pay again.
  hud().GameOver(GameOverStatus::WIN, 10);
  EndRun(10);
  driver.TapWhenReady("DoubleReward");
  driver.Wait(1);
  EXPECT_FALSE(driver.Shows("DoubleReward"));
  EXPECT_EQ(driver.TextOf("HintsWon"), "40");
  // 250 + 20 for three stars + 20 for doubling; lives go 25 + 1 + 1 in the same way.
  EXPECT_EQ(StaticDatas::HintsInfo(), 290);
  EXPECT_EQ(StaticDatas::LivesInfo(), 27);
  EXPECT_EQ(StoredScore(), 10);

  Leave("Next");
  Begin();
  EndRun(10);
  EXPECT_FALSE(driver.Shows("Next"));
  // Level 1 is the last of two, so skipping on must leave the number where it is.
  GameCreatorController::SkipToNextLevel();
  EXPECT_EQ(StaticDatas::GetGameLevel(), 1);
  EXPECT_EQ(StaticDatas::rateBoxCountInfo(), 2);
}

TEST_F(Hud, AnAssessmentTestLeavesTheLastMenuGameAlone) {
  driver.Open("Test");
  Begin();
  EndRun(10);
  // SetUp opened the menu game last, and the test's score must not be stored under it. The reward
  // of 20 hints is paid all the same.
  EXPECT_EQ(StoredScore(), 0);
  EXPECT_FALSE(driver.Shows("Next"));
  EXPECT_EQ(StaticDatas::HintsInfo(), 270);
}

TEST_F(Hud, ABadGameNumberLeadsToTheGameList) {
  // No installed game has this number, so the reloaded scene has nothing to create.
  driver.store().SetInt("GameNumber", 7);
  driver.engine().scenes().Reload();
  driver.UntilScene(kMainMenuScene);
  EXPECT_EQ(Navigation::SelectedMenu(), Navigation::Menu::kHome);
}

TEST_F(Hud, TheGameOverScreenCanShowAPlainLossThatPaysNothing) {
  // Called on the screen directly, past the HUD's own GameOver.
  static_cast<GameOverController*>(hud().Find("GameOver"))->Display(GameOverStatus::LOSE);
  driver.UntilReady("Restart", 2);
  EXPECT_FALSE(driver.Shows("Next") || driver.Shows("DoubleReward"));
  EXPECT_EQ(StaticDatas::HintsInfo(), 250);
}

}  // namespace
}  // namespace nook
