/*
 * Plays the hub through its real screen: the splash, the tabs and pages, dialogs, sign-in, skins
 * and the gem counter. Each test puts values into the store, enters, and then taps, waits and
 * reads texts through the driver. Model calls through hub() stand in for long play, such as
 * removing hundreds of blocks. Expectations look at both the screen and the stored strings, since
 * the two can differ while an animation runs.
 */
#include "core/settings/static_datas.h"
#include "engine/services/audio.h"
#include "hub/dialogs/common_dialogs.h"
#include "hub/frantic_tally/controller.h"
#include "hub/pages/game_list.h"
#include "hub/screen_fixture.h"

namespace nook::hub {
namespace {

using MainSceneTest = HubScreenTest;

TEST_F(MainSceneTest, TheSplashLastsASecondAndABadChoiceOpensTheFirstGame) {
  // 44 names no game, so the hub falls back to the one run by Game2Manager and logs the key.
  driver_.store().SetInt("MergeGameValue", 44);
  driver_.Start("NumberHubSplash");
  driver_.Wait(0.9f);
  EXPECT_NE(driver_.scene(), kHubScene);
  // 0.9 s have passed without the hub; at most 0.3 s more are allowed, which brackets the
  // one-second splash.
  driver_.Await<Game2Manager>("", 0.3f);
  EXPECT_TRUE(driver_.log().Contains("MergeGameValue"));
}

TEST_F(MainSceneTest, EachGameIsReachedFromTheMenuPlayedAndLeftForIt) {
  driver_.Start(kMainMenuScene);
  StaticDatas::isShowedOffer() = true;
  for (const char* game : {"MERGE PLUS", "FRANTIC TALLY", "CONNECT"}) {
    SCOPED_TRACE(game);
    driver_.Load(kMainMenuScene);
    driver_.TapWhenReady(game);
    driver_.UntilScene(kHubScene);
    driver_.Solve();
    driver_.TapWhenReady("Home");
    // Home may first lead to a dialog that offers Play; only then is a second tap needed to leave.
    if (driver_.Find("Play") != nullptr) driver_.TapWhenReady("Home");
    driver_.UntilScene(kMainMenuScene);
  }
  EXPECT_THAT(driver_.log().Problems(), testing::IsEmpty());
}

TEST_F(MainSceneTest, EveryPageIsReachedAndLeftByTouchAndTheGameWaits) {
  Choose(GameId::kFranticTally);
  Enter();
  driver_.Tap("Next");
  driver_.Wait(1);
  // Taken after a move has been stored, so that the comparison below is with a run in progress.
  const std::string board = Stored("OldGame");
  for (const auto& [tab, heading] : {std::pair{page::kTasks, "Daily tasks"},
                                     {page::kAchievements, "Achievements"},
                                     {page::kSignIn, "Daily sign-in"},
                                     {page::kSkins, "Classic"}}) {
    driver_.Tap(tab);
    driver_.Until(heading, 1.1f);
    // Long enough for a run that went on behind the page to change its board.
    driver_.Wait(30);
    driver_.Tap("Back");
    EXPECT_TRUE(driver_.Shows("Next")) << tab;
  }
  EXPECT_EQ(Stored("OldGame"), board);
  EXPECT_EQ(open_dialogs(), 0);
}

TEST_F(MainSceneTest, TheMainTabSaysWhenItRestartsAndADoubleTapOnlyComesBack) {
  Choose(GameId::kFranticTally);
  Enter();
  driver_.Tap("Next");
  driver_.Tap(page::kTasks);
  driver_.Until("Daily tasks");
  const std::string board = Stored("OldGame");
  driver_.Tap("Game");
  // The tab now reads Restart but does not answer yet, so the second tap of a double tap cannot
  // throw the run away.
  driver_.Wait(0.3f);
  driver_.Tap("Restart");
  EXPECT_EQ(Stored("OldGame"), board);
  // Once the tab is ready the same tap does restart, leaving all cells 0.
  driver_.TapWhenReady("Restart");
  EXPECT_THAT(driver_.Get<Game2Manager>().game().Map().cells(), testing::Each(0));
}

TEST_F(MainSceneTest, ANewDayShowsItsSignInEvenOverTheStore) {
  Enter();
  hub().dialogs.DisplayStore();
  driver_.SetClock(hub().calendar.Now().AddDays(1));
  driver_.Wait(1);
  // Fetched as the dialog in front: the sign-in has to be fully visible although the store was
  // open before it.
  EXPECT_EQ(driver_.Get<HubDialog>().opacity(), 1);
  driver_.Tap("Claim");
  EXPECT_EQ(gems(), 255);
}

TEST_F(MainSceneTest, ClearingTheDataShowsANewPlayer) {
  // The gem balance has no LocalData_ prefix, yet clearing must reset it to 250 as well.
  driver_.store().SetInt("Hints", 7);
  driver_.store().SetInt("LocalData_Lv", 12);
  Enter();
  driver_.Get<MainScene>().ClearLocalData();
  EXPECT_EQ(driver_.TextOf("GemCount"), "250");
  EXPECT_EQ(driver_.TextOf("PlayerLevel"), "1");
  EXPECT_EQ(Stored("InitTime"), "2027-01-04");
}

TEST_F(MainSceneTest, TheVideoTimerAndTheGuideFingerFitTheMainPage) {
  Choose(GameId::kConnect);
  Enter();
  driver_.Tap(page::kMain);
  // Shows the timer text and the finger together, so that the audit checks the page at its most
  // crowded.
  hub().events.AdsHandle.Emit("09:59", /*is_watch=*/true);
  driver_.Get<GameList>().PlayGuideAni();
  driver_.Wait(1);
  driver_.Expect("09:59");
  driver_.Audit();
  EXPECT_TRUE(driver_.Shows("Finger"));
  driver_.Tap(page::kMain);
  EXPECT_FALSE(driver_.Shows("Finger"));
}

TEST_F(MainSceneTest, QuickTapsLeaveOnePageShowing) {
  Enter();
  for (const char* tab : {page::kTasks, page::kSkins, page::kTasks, page::kAchievements}) {
    driver_.Tap(tab);
    // Shorter than a page change, so each tap arrives while the previous page is still moving.
    driver_.Wait(0.4f);
  }
  driver_.Wait(2);
  EXPECT_EQ(driver_.FindAll<HubPage>().size(), 1U);
  driver_.Expect("Achievements");
}

TEST_F(MainSceneTest, TheBackKeyClosesDialogsFromTheTopAndThenAsksToQuit) {
  driver_.Configure("deviceLocale", "ja_JP");
  driver_.store().SetInt("MergeGameValue", 3);
  Enter();
  ShowPause(hub(), "Score", 123456, {});
  // An unknown text ID is drawn as an error text, which makes the upper dialog easy to tell from
  // the pause dialog below it.
  ShowVideoConfirm(hub(), 5, "TXT_NO_1", ConfirmType::VIDEO);
  driver_.Until("ERROR NO TXT_NO_1");
  driver_.Key(Key::kBack);
  driver_.Until("123,456");
  // The first Back removed only the confirmation. This one closes the pause dialog, and with
  // nothing left open the third asks to quit.
  driver_.Key(Key::kBack);
  EXPECT_EQ(open_dialogs(), 0);
  driver_.Key(Key::kBack);
  driver_.Until("ゲームを終了しますか？");
  driver_.TapWhenReady("OK");
  EXPECT_TRUE(driver_.quit_requested());
}

TEST_F(MainSceneTest, EveryMessageCanBeDrawnInEveryLanguage) {
  Enter();
  using enum LanguageId;
  for (const LanguageId language : {kEnglish, kChineseSimplified, kJapanese, kRussian}) {
    hub().language.Set(language);
    for (const TLanguage& text : hub().configs.TLanguages) {
      ShowConfirm(hub(), {}, text.ID);
      // Gives the dialog time to open before its layout is checked.
      driver_.Wait(0.4f);
      EXPECT_THAT(driver_.AuditFaults(), testing::IsEmpty());
      hub().dialogs.Close();
    }
  }
}

TEST_F(MainSceneTest, EveryTierOfEveryAchievementFitsItsRow) {
  Enter();
  // A kind's tiers share one value, so raising it to each tier's goal leaves every tier claimable.
  for (const TAchive& tier : hub().configs.TAchives) {
    hub().achievements.Raise(tier.Type, tier.Value);
  }
  driver_.Tap(page::kAchievements);
  driver_.UntilReady("Claim6");
  // Each round claims one tier of every kind, so the audit sees the rows move on together until
  // the first kind has none left.
  while (hub().achievements.isFinised(kLevelsGained)) {
    EXPECT_THAT(driver_.AuditFaults(), testing::IsEmpty());
    for (int kind = kLevelsGained; kind <= kHighestFranticTally; ++kind) {
      driver_.Tap(fmt::format("Claim{}", kind));
      driver_.TapWhenReady("OK");
    }
  }
  driver_.Tap("Claim1");
  driver_.Expect("You have earned every tier");
}

TEST_F(MainSceneTest, TheGemCounterEndsOnTheBalanceAndASecondVisitHearsEachEventOnce) {
  Enter();
  // Loading the scene again must drop the first visit's listeners; otherwise the coin sound would
  // play twice.
  driver_.Load(kHubScene);
  hub().player.AddDiamond(5);
  EXPECT_EQ(driver_.engine().audio().TimesPlayed("sound_eff_coin"), 1);
  driver_.Wait(0.3f);
  EXPECT_EQ(driver_.TextOf("GemCount"), "250") << "the gems are still in the air";
  // Spends while the five gems are still flying. The counter must end on 250 + 5 - 100 = 155, not
  // on the 255 it was heading for.
  hub().player.ConsumeGEM(100);
  driver_.Wait(3);
  EXPECT_EQ(driver_.TextOf("GemCount"), "155");
}

TEST_F(MainSceneTest, AWeekOfSignInsPaysEveryDayAndStartsAgain) {
  const DateTime install(2027, 5, 1, 20);
  // Day 0 is the installation and offers nothing. Days 1 to 7 fill the week, and day 8 opens a new
  // one.
  for (int day = 0; day <= 8; ++day) {
    driver_.SetClock(install.AddDays(day));
    Enter();
    ASSERT_EQ(open_dialogs(), day == 0 ? 0 : 1) << "day " << day;
    if (day == 0) continue;
    // Back must not dismiss the sign-in; the taps below still need it.
    driver_.Key(Key::kBack);
    // Alternates the two ways to claim. Day 8 is even, so no Day8 cell is looked up.
    if (day % 2 == 0) {
      driver_.Tap("Claim");
    } else {
      driver_.Tap(fmt::format("Day{}", day));
      driver_.Tap("Close");
    }
    EXPECT_EQ(open_dialogs(), 0);
    EXPECT_FALSE(driver_.Shows("LoginDot"));
    EXPECT_EQ(gems(), 250 + 5 * day);
    driver_.Quit();
  }
  // Only the first day of the new week is claimed; the other six were reset.
  EXPECT_EQ(Stored("SignData"), "2,0,0,0,0,0,0");
}

TEST_F(MainSceneTest, TaskAndAchievementRowsAnswerByTheirStatus) {
  Enter();
  driver_.Tap(page::kTasks);
  driver_.TapWhenReady("Claim100101");
  EXPECT_TRUE(driver_.Shows("Next")) << "a running task leads to the game";
  // Far over the goal of 200: the row must show 200/200, not 999.
  hub().tasks.Add(kTaskBlocksRemoved, 999);
  hub().achievements.Add(kBlocksRemoved, 150);
  driver_.Tap(page::kTasks);
  driver_.TapWhenReady("Claim100101");
  driver_.Tap("Claim100101");
  driver_.Expect("200/200");
  driver_.Expect("Already claimed");

  driver_.Tap(page::kAchievements);
  driver_.Until("150/100");
  driver_.TapWhenReady("Claim2");
  driver_.TapWhenReady("OK");
  // The surplus carries over: 150 paid the tier of 100 and now counts towards 1000, so this second
  // tap pays nothing.
  driver_.Tap("Claim2");
  driver_.Expect("150/1000");
  driver_.Expect("Not there yet");
  // 250 plus 5 for the task and 5 for the achievement.
  EXPECT_EQ(gems(), 260);
}

TEST_F(MainSceneTest, ASkinIsBoughtOnceAndStaysInsideTheHub) {
  // One short of the price of 100. The 5 gems added below make 104, so 4 are left, and choosing
  // the skin again costs nothing.
  driver_.store().SetInt("Hints", 99);
  Enter();
  const auto theme = driver_.engine().backdrop();
  driver_.Tap(page::kSkins);
  driver_.TapWhenReady("Skin2");
  driver_.TapWhenReady("Buy");
  driver_.Expect("You need more gems");
  hub().player.AddDiamond(5);
  driver_.Tap("Buy");
  driver_.Tap("Skin1");
  driver_.Tap("Skin2");
  EXPECT_EQ(gems(), 4);
  EXPECT_NE(driver_.engine().backdrop(), theme);
  driver_.Load(kMainMenuScene);
  // The skin belongs to the hub only; the menu gets back the backdrop seen before.
  EXPECT_EQ(driver_.engine().backdrop(), theme);
}

}  // namespace
}  // namespace nook::hub
