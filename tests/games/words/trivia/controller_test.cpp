/*
 * Plays the trivia screen through a driver, from stored progress to the game-over screen, and
 * checks what is shown and what is stored. A test writes its starting values first, then opens the
 * game, because the screen takes up its question from the store. Questions are stored from 0 and
 * shown from 1, in blocks of ten. The helpers find the right option by asking the controller for
 * its next target, so they work for whatever question is open.
 */
#include "games/words/trivia/controller.h"

#include <gtest/gtest.h>

#include "core/score/user_score_data_base.h"
#include "core/settings/static_datas.h"
#include "playtest/bots/hud_steps.h"
#include "ui/buttons.h"

namespace nook::words {
namespace {

using namespace playtest;

class Trivia : public testing::Test {
 protected:
  void Play(int from_question) {
    driver.store().SetInt("Trivia_LastQ0", from_question);
    driver.Open("TRIVIA");
    PassInstruction(driver);
    AwaitQuestion(driver);
  }

  ui::OptionButton& RightOption() {
    return static_cast<ui::OptionButton&>(*driver.Get<TriviaController>().NextTarget());
  }
  // Waits for the question first, so that two calls in a row answer two questions. Option0 is
  // tapped unless it is the right one, and then Option1.
  void AnswerWrongly() {
    AwaitQuestion(driver);
    driver.Tap(RightOption().name() == "Option0" ? "Option1" : "Option0");
  }
  void FinishBlock() {
    AnswerRightly(driver);
    AwaitGameOver(driver);
  }
  int Stored(const char* key) { return driver.store().GetInt(key); }

  Driver driver;
};

TEST_F(Trivia, ABlockWithHintMistakesAndReviveIsFoundAgainAfterARestart) {
  driver.store().SetInt("Lives", 1);
  Play(0);
  // The second press must cost nothing: 225 is also what a single hint leaves in the time-out
  // test.
  for (int press = 0; press < 2; ++press) {
    driver.Tap("Hint");
    driver.Wait(1.2f);
  }
  EXPECT_EQ(RightOption().verdict(), ui::Verdict::kHint);
  EXPECT_EQ(Stored("Hints"), 225);
  TapNextTarget(driver);

  AnswerWrongly();
  EXPECT_EQ(RightOption().verdict(), ui::Verdict::kRight);
  // A tap after the answer must not count. Two wrong answers out of ten give the 80% and the score
  // of 8 below.
  driver.Tap(RightOption());
  AnswerWrongly();
  driver.TapWhenReady("WatchVideo");
  FinishBlock();
  driver.Expect("80%");
  driver.TapWhenReady("DoubleReward");
  driver.Wait(1);

  driver.Quit();
  driver.Open("TRIVIA");
  PassInstruction(driver);
  driver.Until("11/30");
  // The block's reward and its doubling by the video raise the hints from 225 to 245.
  EXPECT_EQ(driver.TextOf("Hints"), "245");
  EXPECT_EQ(driver.TextOf("Lives"), "5");
  EXPECT_EQ(UserScoreDataBase::Instance().GetLevelScores("TRIVIA")->at(0).score, 8);
  EXPECT_EQ(Stored("Trivia0"), 0);
}

TEST_F(Trivia, ATimeOutCostsALifeAndTakesNoAnswerButStillAHint) {
  Play(0);
  driver.Await("TimeOverPanel");
  driver.Tap(RightOption());
  EXPECT_EQ(RightOption().verdict(), ui::Verdict::kNone);
  driver.Tap("Hint");
  EXPECT_EQ(RightOption().verdict(), ui::Verdict::kHint);
  driver.Until("2/30");
  driver.Tap("Hint");
  EXPECT_EQ(Stored("Hints"), 225);
  EXPECT_EQ(Stored("Lives"), 24);
  EXPECT_EQ(Stored("TotalCorrectQsOfTrivia0"), 0);
}

TEST_F(Trivia, ABlockWhoseLastQuestionRunsOutOfTimeStillEndsWithItsReward) {
  // Nine right answers are already stored for this block, so a time-out on the tenth question
  // leaves 90%.
  driver.store().SetInt("Trivia0", 9);
  Play(9);
  driver.Await("TimeOverPanel");
  AwaitGameOver(driver);
  driver.Expect("90%");
  EXPECT_EQ(Stored("Trivia_LastQ0"), 10);
  EXPECT_EQ(Stored("Hints"), 260);
  EXPECT_EQ(Stored("Lives"), 24);
}

TEST_F(Trivia, AWrongLastAnswerEndsTheRunAndIsAskedAgain) {
  Play(29);
  AnswerWrongly();
  AwaitGameOver(driver);
  EXPECT_EQ(driver.TextOf("Lives"), "25");
  driver.Tap("Continue");
  driver.TapWhenReady("Start");
  driver.Until("30/30");
  EXPECT_FALSE(StaticDatas::isContinueButton()) << "it would cost a math puzzle its instruction";
}

TEST_F(Trivia, ReplayedAnswersDoNotOutgrowTheQuestions) {
  // The block already holds 10 right answers and the category 29. Questions 29 and 30 are answered
  // right once more, which plain counting would take to 12 and 31.
  driver.store().SetInt("Trivia0", 10);
  driver.store().SetInt("TotalCorrectQsOfTrivia0", 29);
  Play(28);
  FinishBlock();
  EXPECT_EQ(Stored("Trivia0"), 10);
  EXPECT_EQ(Stored("TotalCorrectQsOfTrivia0"), 30);
}

TEST_F(Trivia, QuittingStartsACategoryOverOnlyFromItsLastGameOverScreen) {
  driver.store().SetInt("Trivia_LastQ0", 29);
  driver.Open("TRIVIA");
  // Quitting here, before the game-over screen, must leave the stored question alone.
  driver.Quit();
  EXPECT_EQ(Stored("Trivia_LastQ0"), 29);
  EXPECT_EQ(driver.store().GetString("SelectedMenu"), "Home");

  Play(29);
  FinishBlock();
  EXPECT_FALSE(driver.Shows("Continue"));
  driver.Quit();
  EXPECT_EQ(Stored("Trivia_LastQ0"), 0);
  EXPECT_EQ(Stored("TotalCorrectQsOfTrivia0"), 0);
}

TEST_F(Trivia, AStoredQuestionOutOfRangeStartsAtTheFirst) {
  // Valid questions run from 0 to 29, so 30 is the first one past the end.
  for (const int stored : {-3, 30, 9999}) {
    Play(stored);
    driver.Expect("1/30");
  }
}

TEST_F(Trivia, ADamagedCategoryLeadsToTheMenuAndSparesTheOthers) {
  driver.OverrideAsset("levels/trivia/animals.txt", "#Q Cut short");
  driver.Open("TRIVIA", 1);
  EXPECT_TRUE(driver.Find<TriviaController>());
  driver.store().SetInt("GameLevel", 0);
  driver.engine().scenes().Reload();
  driver.Wait(0.5f);
  EXPECT_FALSE(driver.Find<TriviaController>());
  EXPECT_TRUE(driver.log().Contains("trivia line 2"));
}

}  // namespace
}  // namespace nook::words
