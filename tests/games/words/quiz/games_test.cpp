/*
 * Plays half words, love-hate and hidden alphabets from the opening screens to the end of a run,
 * and checks lives, hints, time and the stored result. The fixture sets the lives, opens a game
 * and waits until a question can be answered; its helpers then make right or wrong taps. Each
 * helper waits before a tap and not after it, so a plain tap that follows falls into the flight or
 * pause the last one caused. In the two pair games tiles 0 and 1 belong together, then 2 and 3, up
 * to 10 and 11.
 */
#include <gtest/gtest.h>

#include "core/catalogue/game_names.h"
#include "core/hud/demo.h"
#include "core/hud/hud_controller.h"
#include "core/kits/timers.h"
#include "core/score/user_score_data_base.h"
#include "core/settings/static_datas.h"
#include "games/words/half_words/level.h"
#include "games/words/hidden_alphabets/controller.h"
#include "games/words/love_hate/level.h"
#include "games/words/quiz/pair_picker.h"
#include "playtest/bots/hud_steps.h"

namespace nook::words {
namespace {

using namespace game_names;
using namespace playtest;

class WordQuiz : public testing::Test {
 protected:
  void Play(const char* game, int lives = 25) {
    game_ = game;
    // The lives are stored before the game opens, so that it starts with them.
    driver.store().SetInt("Lives", lives);
    driver.Open(game);
    PassInstruction(driver);
    AwaitQuestion(driver);
  }

  WordTile& tile(int number) { return driver.Get<PairPicker>().tile(number); }
  void Pick(std::initializer_list<int> tiles) {
    for (const int number : tiles) {
      AwaitQuestion(driver);
      driver.Tap(tile(number));
    }
  }
  // Counts taps, not pairs, so a pair takes two. The loop also ends early once no further question
  // comes.
  void TapRight(int times) {
    for (int tap = 0; tap < times && AwaitQuestion(driver); ++tap) TapNextTarget(driver);
  }
  void TapWrongLetter() {
    AwaitQuestion(driver);
    // Q is the wrong letter unless it happens to be the one wanted; then Z is.
    driver.Tap(driver.Get<QuestionRun>().NextTarget()->name() == "Key Q" ? "Key Z" : "Key Q");
  }
  void Hint() {
    AwaitQuestion(driver);
    driver.Tap("Hint");
  }

  StartTimer& timer() { return driver.Get<HudController>().timer(); }
  int Stored(const char* key) { return driver.store().GetInt(key); }
  /// The lives when the game-over screen comes.
  int LivesAtTheEnd() {
    driver.Await("GameOver");
    return Stored("Lives");
  }
  float Score() { return UserScoreDataBase::Instance().GetLevelScores(game_)->at(0).score; }

  Driver driver;

 private:
  std::string game_;
};

// --- Half words ---

TEST_F(WordQuiz, HalvesInTheWrongOrderCostALifeAndTheResult) {
  Play(kHalfWords);
  // Right tiles, wrong order. The run goes on to its end, but this one mistake leaves a score of 0
  // and no way to the next level.
  Pick({1, 0});
  driver.Until(tile(1).text() + tile(0).text());
  EXPECT_TRUE(timer().timerIsRunning());
  AnswerRightly(driver);
  EXPECT_EQ(LivesAtTheEnd(), 24);
  EXPECT_EQ(Score(), 0);
  AwaitGameOver(driver);
  EXPECT_FALSE(driver.Shows("Next"));
}

TEST_F(WordQuiz, ATileIsPickedOnceAndNotDuringAFlight) {
  Play(kHalfWords);
  Pick({0});
  // Tapped at once, while tile 0 is still in flight, so it must be ignored. The second pick of
  // tile 0 must do nothing either: had one of them counted, the pair would be wrong and the full
  // score lost.
  driver.Tap(tile(2));
  Pick({0});
  AnswerRightly(driver);
  ExpectFullScore(driver);
  driver.Tap("Next");
  driver.Wait(1);
  EXPECT_EQ(Stored("GameLevel"), 1);
}

TEST_F(WordQuiz, AHalfWordsHintIsPaidOnceAPair) {
  Play(kHalfWords);
  Hint();
  EXPECT_EQ(tile(0).color(), ui::kHint);
  EXPECT_EQ(tile(1).color(), ui::kHint);
  // The player turns to another pair, so the mark moves from tile 1 to tile 5. The hint was paid
  // for the pair being made, so the balance stays at 225.
  Pick({4});
  Hint();
  EXPECT_EQ(tile(1).color(), ui::kPaper);
  EXPECT_EQ(tile(5).color(), ui::kHint);
  EXPECT_EQ(Stored("Hints"), 225);

  // Tile 5 completes the pair. Tile 1 is a second half and cannot begin a word, so there is no
  // match to show, yet this hint for a new pair costs another 25.
  Pick({5, 1});
  Hint();
  driver.Until("No match found", 1);
  EXPECT_EQ(Stored("Hints"), 200);
}

TEST_F(WordQuiz, TheLastTapInTheLastMomentWins) {
  for (const char* game : {kHalfWords, kLoveHate}) {
    Play(game);
    TapRight(11);
    AwaitQuestion(driver);
    // Set only after the last question is ready, or the wait for it would use up the short time
    // left.
    timer().SetTimeRemaining(0.3f);
    driver.Tap(tile(11));
    // No life is lost, and the faultless run's life is paid with the winning tap.
    EXPECT_EQ(LivesAtTheEnd(), 25 + 1) << game;
    ExpectFullScore(driver);
  }
}

TEST_F(WordQuiz, ALoveHateRunIsKeptWhenItsTimeRunsOut) {
  Play(kLoveHate);
  TapRight(10);
  AwaitQuestion(driver);
  timer().SetTimeRemaining(0.2f);
  driver.Until("Time is up!", 2);
  // Quitting right after the message shows that the result is stored by then. Five pairs of six
  // are kept and also unlock the second level.
  driver.Quit();
  driver.Start();
  EXPECT_EQ(Score(), 5);
  EXPECT_FALSE(UserScoreDataBase::Instance().GetLevelScores(kLoveHate)->at(1).isLocked);
}

TEST_F(WordQuiz, AWrongLastPairEndsThePlayForFree) {
  for (const char* game : {kHalfWords, kLoveHate}) {
    Play(game);
    TapRight(8);
    // After four right pairs, 8 with 11 is wrong and costs a life. That leaves only 10 and 9,
    // which cannot match, so this forced mistake is free.
    Pick({8, 11, 10, 9});
    EXPECT_EQ(LivesAtTheEnd(), 24) << game;
  }
  // Belongs to love-hate, the last game of the loop, where the right pairs count in spite of
  // mistakes.
  EXPECT_EQ(Score(), 4);
}

TEST_F(WordQuiz, ATimeOutWithAWrongPairInFlightTakesOneLifeAndNoMoreTaps) {
  for (const char* game : {kHalfWords, kLoveHate}) {
    Play(game);
    // A wrong pair whose life is lost just as the time runs out. The two together must cost one
    // life.
    Pick({0, 3});
    timer().SetTimeRemaining(0.2f);
    driver.Wait(2);
    driver.Expect("Time is up!");
    driver.Tap(tile(4));
    EXPECT_FALSE(driver.Get<PairPicker>().round().IsUsed(4)) << game;
    AwaitGameOver(driver);
    // Time for a second loss to show itself, should one come late.
    driver.Wait(5);
    EXPECT_EQ(Stored("Lives"), 24) << game;
  }
}

TEST_F(WordQuiz, TheHintButtonShowsAPriceOnlyWhileItsPressPaysOne) {
  struct Case {
    const char* game;
    /// After a right pair: half words charge for the next pair's hint, love-hate never again.
    const char* after_a_pair;
  };
  for (const Case& test : {Case{kHalfWords, "Hint · 25"}, Case{kLoveHate, "Hint"}}) {
    Play(test.game);
    // Worked out from the present balance, because Play sets the lives but not the hints.
    const int paid = StaticDatas::HintsInfo() - 25;
    EXPECT_EQ(driver.TextOf("Hint"), "Hint · 25") << test.game;
    Hint();
    EXPECT_FALSE(driver.CanTap("Hint")) << test.game;
    AwaitQuestion(driver);
    EXPECT_EQ(driver.TextOf("Hint"), "Hint") << test.game;
    Hint();
    AwaitQuestion(driver);
    EXPECT_EQ(StaticDatas::HintsInfo(), paid) << test.game;
    TapRight(2);
    AwaitQuestion(driver);
    EXPECT_EQ(driver.TextOf("Hint"), test.after_a_pair) << test.game;
  }
}

// --- Love-hate ---

TEST_F(WordQuiz, OppositesGoInEitherOrderAndOnePaymentCoversAllHints) {
  Play(kLoveHate);
  EXPECT_FALSE(driver.Sees("1/6"));
  Hint();
  // The pair 1 and 0 is right in this order too. 2 with 5 is wrong, which uses up the partner of
  // 3, so the next hint finds no match and costs nothing more.
  Pick({1, 0, 2, 5, 3});
  Hint();
  driver.Until("No match found", 1);
  EXPECT_EQ(Stored("Hints"), 225);
  // Joins 3 with 4, the second wrong pair. The three pairs left are right, which with the first
  // makes 4, and two of the 25 lives are gone.
  Pick({4});
  AnswerRightly(driver);
  EXPECT_EQ(LivesAtTheEnd(), 23);
  EXPECT_EQ(Score(), 4);
}

TEST_F(WordQuiz, ALoveHateTimeOutOffersNoReviveAndKeepsThePairsMade) {
  Play(kLoveHate, 0);
  Pick({0, 1, 2, 3});
  timer().SetTimeRemaining(0.2f);
  EXPECT_EQ(LivesAtTheEnd(), 0);
  EXPECT_EQ(Score(), 2);
}

// --- Hidden alphabets ---

TEST_F(WordQuiz, OneWrongLetterOrATimeOutLosesItsQuestion) {
  Play(kHiddenAlphabets);
  // A question has ten words with one letter to find in each. The wrong tap uses up the first
  // word, so nine right ones finish the question, which is lost all the same.
  TapWrongLetter();
  EXPECT_EQ(Stored("Lives"), 24);
  EXPECT_TRUE(timer().timerIsRunning());
  TapRight(8);
  // The last letter is given with a second left: finishing the question must stop the clock
  // without a second loss.
  timer().SetTimeRemaining(1);
  TapRight(1);

  driver.Until("2/10");
  EXPECT_EQ(Stored("Lives"), 24);
  // The second question is left to run out, and a key tapped over its panel must not spoil the
  // third.
  driver.Await("TimeOverPanel", 61);
  driver.Tap("Key E");
  driver.Until("3/10");
  // Eight questions are left, or eighty letters: 79 right and the very last wrong. Three of ten
  // questions are lost, so 7 count, but only two lives go, as the mistake that ends the run is
  // free.
  TapRight(79);
  TapWrongLetter();
  EXPECT_EQ(LivesAtTheEnd(), 23);
  EXPECT_EQ(Score(), 7);
  EXPECT_EQ(Stored("TotalCorrectQsOfHiddenAlphabat0"), 7);
  EXPECT_EQ(Stored("HiddenAlphabat_LastQ0"), 9);

  // A finished run is not resumed at the last question; the next play starts from the first.
  Play(kHiddenAlphabets);
  driver.Expect("1/10");
}

TEST_F(WordQuiz, AHintShowsTheWordForAWhileAndIsPaidOnceAWord) {
  Play(kHiddenAlphabets);
  const WordBox& word = driver.Get<WordBox>();
  // The second press comes within the same word and is free. The gap returns after a while, and
  // only the next word costs again.
  Hint();
  Hint();
  EXPECT_FALSE(Has(word.text(), '_'));
  AwaitQuestion(driver);
  EXPECT_TRUE(Has(word.text(), '_'));
  EXPECT_EQ(Stored("Hints"), 225);
  TapRight(1);
  Hint();
  EXPECT_EQ(Stored("Hints"), 200);
}

TEST_F(WordQuiz, TheTimerWaitsForTheFreeLifeVideo) {
  Play(kHiddenAlphabets, 0);
  TapWrongLetter();
  // The time is noted after the mistake and must stand still until the video has been chosen.
  const float left = timer().timeRemaining();
  driver.UntilReady("WatchVideo");
  EXPECT_EQ(timer().timeRemaining(), left);
  driver.Tap("WatchVideo");
  ASSERT_TRUE(AwaitQuestion(driver));
  EXPECT_TRUE(timer().timerIsRunning());
  // The word after the missed one must not be marked by the mistake.
  EXPECT_EQ(driver.FindAll<WordBox>()[1]->color(), ui::kPaper);
}

// --- All three ---

TEST_F(WordQuiz, AWinOpensTheNextLevelInTheMenu) {
  for (const char* game : {kHalfWords, kHiddenAlphabets, kLoveHate}) {
    driver.Start("MainMenu");
    driver.TapWhenReady("Close");
    driver.TapWhenReady(driver.Await(game));
    driver.TapWhenReady("Level1");
    driver.UntilScene("Games");
    SolveQuestionRun(driver);
    driver.Tap("Home");
    // The second level can be entered only because the first was won. Levels are stored from 0, so
    // the second one is 1.
    driver.TapWhenReady("Level2");
    driver.UntilScene("Games");
    EXPECT_EQ(Stored("GameLevel"), 1) << game;
  }
}

TEST_F(WordQuiz, DemosPlayToTheEndAndBeginAgain) {
  const std::pair<const char*, const char*> cases[] = {{kHalfWords, "PENCIL"},
                                                       {kHiddenAlphabets, "DOLPHIN"},
                                                       {kLoveHate, "Match every pair to win."}};
  for (const auto& [game, ending] : cases) {
    driver.Open(game);
    driver.Until(ending);
    // Waiting for the ending to vanish keeps its first showing from being counted as the second
    // round.
    driver.Until([&] { return !driver.Sees(ending); }, "the demo to be cleared");
    driver.Until(ending);
    driver.Tap("Start");
    EXPECT_EQ(driver.Find<Demo>(), nullptr) << game;
  }
}

TEST_F(WordQuiz, AnUnplayableLevelLeadsToTheMenu) {
  const struct {
    const char* game;
    LevelFile file;
    const char* fields;
    const char* complaint;
  } cases[] = {
      {kHalfWords, HalfWordsData::kFile,
       R"("splitingIndex": 2,
          "halfWordsDatas": [{"questionWords": ["ONE", "TWO", "SIX", "TEN", "SUN", "AT"]}])",
       "AT cannot be cut"},
      {kHiddenAlphabets, MissingAlpabetsData::kFile,
       R"("missingWordsQuestions": [{"questionWords": ["ONE"]}])", "must have 10 words"},
      {kLoveHate, ILikeData::kFile,
       R"("dataSetsContainer": [{"IlikeData": "UP", "IDontLikeData": "UP"}])", "UP stands twice"},
  };
  for (const auto& bad : cases) {
    // Replaces the level file with a single record that parses as JSON but breaks a rule of its
    // game: AT, for example, has no letter left after a cut at 2. Doubled braces stand for single
    // ones in the format string.
    driver.OverrideAsset(
        std::string(bad.file.path),
        fmt::format(R"({{"{}": [{{"isInstructionOn": false, "instructionMessage": "", {}}}]}})",
                    bad.file.list, bad.fields));
    driver.Open(bad.game);
    // The game must give up by returning to the menu and leave the reason in the log.
    driver.UntilScene("MainMenu");
    EXPECT_TRUE(driver.log().Contains(bad.complaint)) << bad.game;
  }
}

}  // namespace
}  // namespace nook::words
