/*
 * Tests what the timed games share: the start, the timer, the rewards, the stored progress, the
 * hint store and the handling of damaged files. Most tests use one game as the example and win it
 * with the letters from its hint data. Progress and hints are read back from the store, often
 * after leaving early, since a win has to be recorded at the winning move and not at the end of
 * its animation. Levels are stored from 0 and shown from 1.
 */
#include "core/kits/timers.h"
#include "engine/base/strings.h"
#include "engine/services/audio.h"
#include "games/words_timed/rows_and_columns/level.h"
#include "games/words_timed/timed_test.h"

namespace nook::words_timed {
namespace {

constexpr char kRows[] = "ROWS AND COLUMNS";

class Frame : public TimedTest {
 protected:
  void SubmitRightRows() {
    player.PlaceAll(player.Level<RowsAndColomnsData>().hints.All());
    player.Submit();
  }
  StartTimer& timer() { return driver.Get<StartTimer>(); }
};

TEST_F(Frame, StartsOnceAfterTheCountdownAndRunsItsTimerTwoSecondsLater) {
  driver.Open(kRows);
  driver.UntilReady("Btn_OK");
  // The position is taken beforehand so that the second tap lands on the same spot even if the
  // button no longer responds.
  const Vec2 ok = driver.Get("Btn_OK").WorldPosition();
  driver.Tap(ok);
  driver.Tap(ok);
  driver.Wait(4.2f);
  EXPECT_FALSE(frame().playing());
  EXPECT_FALSE(driver.CanTap("HintButton"));
  driver.Wait(1.5f);
  EXPECT_EQ(driver.FindAll("Slot 0").size(), 1u);
  EXPECT_EQ(timer().timeRemaining(), 300);
  driver.Wait(1.2f);
  // About 6.9 seconds after the tap one second has gone, so the timer started near 5.9; at 5.7 it
  // still stood at 300.
  EXPECT_NEAR(timer().timeRemaining(), 299, 0.3);
}

TEST_F(Frame, AQuickWinPaysItsBonusOnceAndEachVideoPaysItAgain) {
  Begin(kRows);
  SubmitRightRows();
  // A second submit at the same spot must not pay the bonus again: 250 hints become 255, not 260.
  driver.Tap(driver.Get("SubmitButton").WorldPosition());
  ASSERT_TRUE(player.AwaitEnd());
  driver.Expect("Great Job");
  driver.Expect("Hint = 5");
  EXPECT_EQ(driver.engine().audio().TimesPlayed("Win"), 4);
  EXPECT_EQ(StaticDatas::HintsInfo(), 255);

  // Here a video closed early pays as well as one watched to its end, so 255 rises by 5 twice to
  // 265. The hint store, tested below, gives nothing for a closed one.
  for (const auto outcome : {playtest::VideoOutcome::kEarned, playtest::VideoOutcome::kClosed}) {
    driver.SetVideo(outcome);
    driver.TapWhenReady("DoubleReward");
    driver.Wait(1);
  }
  driver.Expect("Hint = 10");
  EXPECT_EQ(StaticDatas::HintsInfo(), 265);

  driver.TapWhenReady("NextButton");
  driver.Until("Level 2");
  EXPECT_TRUE(StaticDatas::CheckCompleteLevel(kRows, 0));
  EXPECT_EQ(StaticDatas::GetCurrentLevel(kRows), 0);
}

TEST_F(Frame, ASlowWinHasNoBonusAndTheTimerCannotUndoIt) {
  Begin(kRows);
  // Lets the timer's delayed start pass, so that it is really running when the win comes.
  driver.Wait(3);
  player.PlaceAll(player.Level<RowsAndColomnsData>().hints.All());
  // Less time than the end sequence needs: the timer reaches zero during it and must not turn the
  // win into a loss.
  timer().SetTimeRemaining(0.8f);
  player.Submit();
  EXPECT_TRUE(player.AwaitEnd());
  driver.Expect("Nice Try");
  EXPECT_FALSE(driver.Shows("DoubleReward"));
  EXPECT_EQ(StaticDatas::HintsInfo(), 250);
}

TEST_F(Frame, LeavingDuringTheStarsKeepsTheWinAndItsBonus) {
  Begin(kRows);
  SubmitRightRows();
  driver.Until("Great Job");
  driver.Key(Key::kBack);
  driver.UntilScene(kMainMenuScene);
  EXPECT_TRUE(StaticDatas::CheckCompleteLevel(kRows, 0));
  EXPECT_EQ(StaticDatas::HintsInfo(), 255);
}

TEST_F(Frame, AWinAndItsBonusOutliveAnEndAtTheWinningMove) {
  Begin(kRows);
  SubmitRightRows();
  // Quits straight after the submit, before the result is shown, so only what was stored at that
  // moment can survive.
  driver.Quit();
  driver.Start();
  EXPECT_TRUE(StaticDatas::CheckCompleteLevel(kRows, 0));
  EXPECT_EQ(StaticDatas::HintsInfo(), 255);
}

TEST_F(Frame, TheLastLevelIsRecordedWithoutANextButton) {
  // Levels count from 0, so 29 is the thirtieth and last.
  driver.Open("WORD FLOW", 29);
  driver.Solve();
  EXPECT_FALSE(driver.Shows("NextButton"));
  EXPECT_TRUE(StaticDatas::CheckCompleteLevel("WORD FLOW", 29));
}

TEST_F(Frame, AWonLevelOpensTheNextOnTheLevelScreen) {
  driver.Start();
  // Marks the offer as already shown, so that it does not come between the test and the menu.
  StaticDatas::isShowedOffer() = true;
  driver.TapWhenReady("NINE WORDS");
  for (const char* level : {"Level1", "Level2"}) {
    driver.TapWhenReady(level);
    driver.UntilReady("Btn_OK");
    driver.Solve();
    driver.Tap("MainMenuButton");
    driver.UntilScene(kMainMenuScene);
  }
  EXPECT_TRUE(StaticDatas::CheckCompleteLevel("NINE WORDS", 1));
  // Two quick wins at 5 hints each on top of 250.
  EXPECT_EQ(StaticDatas::HintsInfo(), 260);
}

TEST_F(Frame, TwoGamesAlsoStoreTheirProgressOnNext) {
  for (const char* game : {"NAME THE CHILD", "NINE WORDS"}) {
    driver.Open(game, 2);
    driver.Solve();
    driver.Tap("NextButton");
    driver.Until("Level 4");
    // The third level was won, and the button leads to the fourth, which is stored as 3. Rows and
    // columns, tested above, leaves this value at 0.
    EXPECT_EQ(StaticDatas::GetCurrentLevel(game), 3);
  }
}

TEST_F(Frame, RunningOutOfTimeLosesEvenWithATileInHand) {
  Begin(kRows);
  driver.Press("Letter A");
  driver.MoveTo("Slot 0");
  // Longer than the 300 seconds of the level and the two seconds before its timer starts.
  driver.Wait(303);
  driver.Release();
  EXPECT_FALSE(player.AwaitEnd());
  driver.Expect("The time ran out.");
  // The tile still held when the time ran out must not stay on the screen.
  EXPECT_FALSE(driver.Sees("A"));
  EXPECT_FALSE(driver.Shows("NextButton"));
  EXPECT_FALSE(StaticDatas::CheckCompleteLevel(kRows, 0));
  driver.Tap("RestartButton");
  driver.UntilReady("Btn_OK");
}

TEST_F(Frame, WithoutHintsTheStoreOpensAndHoldsTheTimer) {
  StaticDatas::SetHintsInfo(0);
  Begin(kRows);
  EXPECT_EQ(Hint(), 0);
  const float left = timer().timeRemaining();
  driver.Wait(5);
  // The time stands still while the store is open, and the slots are hidden so that nobody can
  // think on for free.
  EXPECT_EQ(timer().timeRemaining(), left);
  EXPECT_FALSE(driver.Shows("Slot 0"));

  driver.SetVideo(playtest::VideoOutcome::kClosed);
  driver.Tap("WatchVideo");
  driver.Until("it gave no hints");
  driver.SetVideo(playtest::VideoOutcome::kEarned);
  driver.TapWhenReady("WatchVideo");
  driver.Until("You got 25 hints.");
  driver.TapWhenReady("CloseBtn");
  EXPECT_TRUE(timer().timerIsRunning());
  EXPECT_EQ(Hint(), 1);
  // The 25 hints from the video, less the one just used.
  EXPECT_EQ(StaticDatas::HintsInfo(), 24);
}

TEST_F(Frame, ALevelThatCannotBeLoadedIsLoggedAndLeft) {
  const std::string path(RowsAndColomnsData::kFile.path);
  const Json good = driver.engine().assets().ReadJson(path);
  // Each case pairs a file and its damaged text with the words expected in the log: no hints at
  // all, a row whose gap was filled with X, and a dictionary without content. The first change
  // works on a copy, so the second still starts from the good file.
  const std::tuple<std::string, std::optional<std::string>, std::string> faults[] = {
      {path, Json(good).Set("levelDatas", Json::Array()).Dump(), "no hint record"},
      {path, ReplaceAll(good.Dump(), R"("")", R"("X")"), "exactly one slot"},
      {"dictionaries/general.txt", std::nullopt, "general.txt"},
  };
  for (const auto& [file, text, message] : faults) {
    // A new driver for each case keeps one damaged file from affecting the next.
    playtest::Driver damaged;
    damaged.OverrideAsset(file, text);
    damaged.Open(kRows);
    EXPECT_EQ(damaged.scene(), kMainMenuScene);
    EXPECT_TRUE(damaged.log().Contains(message)) << message;
  }
}

TEST_F(Frame, AHintWithNothingToShowIsFree) {
  for (const char* game : {"rows_and_columns", "rhyme_time", "word_flow", "volvograms",
                           "name_the_child", "continuous_words", "words_in_words", "anagram_grid",
                           "crosswords", "alphabet_treasures", "vowel_words", "letter_change"}) {
    const std::string path = fmt::format("levels/{}.json", game);
    Json file = driver.engine().assets().ReadJson(path);
    // One empty hint record, unlike the empty list in the test above, lets the level load. The
    // hint button then shows no price and a press costs nothing.
    driver.OverrideAsset(path, file.Set("levelDatas", Json::Parse("[{}]")).Dump());
    // Turns the file's name into the game's title: rows_and_columns becomes ROWS AND COLUMNS.
    Begin(ToUpper(ReplaceAll(game, "_", " ")));
    EXPECT_EQ(driver.TextOf("HintButton"), "Hint") << game;
    EXPECT_EQ(Hint(), 0) << game;
    EXPECT_TRUE(frame().playing()) << game;
  }
}

}  // namespace
}  // namespace nook::words_timed
