/*
 * Plays the way from the start-up screen through the game list and the level list to the games,
 * and the score carousel beside it. Stored settings outlive StartMenu, which quits a running
 * program and launches anew, so a test can store values, relaunch, tap nodes by name and read
 * nodes, scenes and settings back. Loading the main menu scene alone keeps the run going and only
 * builds the menu again.
 */
#include "core/settings/navigation.h"
#include "core/catalogue/games_container.h"
#include "core/menu/game_level_controller.h"
#include "core/menu/menu_test.h"
#include "core/menu/score_view.h"
#include "core/score/user_score_data_base.h"

namespace nook {
namespace {

using NavigationTest = MenuTest;

TEST_F(NavigationTest, TheStartUpScreenLastsFiveSecondsAndTheOfferComesOnceARun) {
  driver_.Start();
  driver_.Wait(4.9f);
  driver_.Expect("0%");
  driver_.UntilScene(kMainMenuScene, 0.3f);
  // The card appears once a game has been opened, which the visit to TRIVIA below provides.
  EXPECT_FALSE(Has("ContinueCard"));
  Tap({"Not now", "TRIVIA", "Back"});
  driver_.UntilReady("ContinueCard");
  EXPECT_FALSE(Has("Offer"));
}

TEST_F(NavigationTest, AStandAloneGameOpensItsSceneFromTheListAndFromTheContinueCard) {
  StartMenu();
  Tap({"SUDUKO"});
  driver_.UntilScene("SudukoGame", 3);
  EXPECT_EQ(StaticDatas::MergeGameValue(), 1);
  EXPECT_TRUE(driver_.log().Contains("Analytics event: SUDUKO"));
  driver_.Load(kMainMenuScene);
  Tap({"ContinueCard"});
  driver_.UntilScene("SudukoGame", 3);
}

TEST_F(NavigationTest, BadStoredValuesLeadToTheGameList) {
  // The third number belongs to a real game, but one that opens its own scene, so a stored level
  // menu for it must lead to the game list too.
  for (const int game : {-1, 999, GamesContainer::Instance().NumberOf("SUDUKO")}) {
    StartMenu();
    StaticDatas::SetCurrentSelectPuzzle(game);
    StaticDatas::SetThemeInfo(42);
    Navigation::SetSelectedMenu(Navigation::Menu::kSubLevelMenu);
    driver_.Load(kMainMenuScene);
    driver_.UntilReady("TRIVIA", 3);
    EXPECT_EQ(StaticDatas::ThemeInfo(), 0);
  }
}

TEST_F(NavigationTest, AWonLevelOpensTheNextInAGameWithoutScores) {
  // Settings count levels from 0 and node names from 1: this wins Level1, and the tap on Level2
  // below stores 1.
  StaticDatas::UnLockedLevel("MISSING LETTER", 0);
  StartMenu();
  EXPECT_TRUE(driver_.TextOf(driver_.Get("MISSING LETTER")).starts_with("MISSING LETTER 1 of "));
  Tap({"MISSING LETTER"});
  EXPECT_TRUE(driver_.Await("Level1").Find("Won"));
  EXPECT_TRUE(driver_.Get("Level3").Find("Lock"));
  EXPECT_FALSE(Has("Percentage") || Has("Reset1"));
  Tap({"Level2"});
  driver_.UntilScene(kGamesScene, 2);
  EXPECT_EQ(StaticDatas::GetGameLevel(), 1);
}

TEST_F(NavigationTest, AnUnlockCostsTwentyFiveHintsOnceAndNeedsOneMore) {
  // Exactly 25 is refused because one hint must remain after paying; the purchase needs at least
  // 26.
  StaticDatas::SetHintsInfo(25);
  StartMenu();
  Tap({"MISSING LETTER", "Level4", "Yes"});
  driver_.UntilReady("HintsPack", 1);
  Tap({"Close", "Not now"});
  EXPECT_EQ(StaticDatas::HintsInfo(), 25);

  StaticDatas::SetHintsInfo(60);
  Tap({"Level4"});
  driver_.UntilReady("Yes");
  // The spot is kept so that the second tap lands there even if the button has gone. Paying twice
  // would leave 10 instead of 35.
  const Vec2 yes = driver_.Get("Yes").WorldPosition();
  driver_.Tap(yes);
  driver_.Tap(yes);
  EXPECT_EQ(StaticDatas::HintsInfo(), 35);

  StartMenu();
  Tap({"ContinueCard"});
  EXPECT_FALSE(driver_.Await("Level4").Find("Lock"));
}

TEST_F(NavigationTest, AResetClearsTheScoreAndTheQuestionProgressOfThatLevelOnly) {
  StartMenu();
  for (const int level : {0, 1}) {
    // The score of 999 exceeds the number of questions, so both levels start at 100%. Level1 is
    // the control: its reset is closed, not confirmed.
    UserScoreDataBase::Instance().UpdateScore("TRIVIA", level, 999);
    StaticDatas::SetLastQuestionOfTrivia(level, 20);
  }
  Tap({"TRIVIA", "Reset1", "Close", "Reset2", "Yes"});
  EXPECT_TRUE(driver_.TextOf("Level1").ends_with(" 100%"));
  EXPECT_TRUE(driver_.TextOf("Level2").ends_with(" 0%"));
  EXPECT_EQ(StaticDatas::GetLastQuestionOfTrivia(0), 20);
  EXPECT_EQ(StaticDatas::GetLastQuestionOfTrivia(1), 0);
}

TEST_F(NavigationTest, TheScoreCarouselSnapsToACardAndThenRests) {
  StartMenu();
  Tap({"Scores", "Next"});
  auto& carousel = driver_.Get<UserGameScoreViewController>();
  driver_.Wait(2);
  const Vec2 middle = carousel.WorldPosition();
  driver_.Press(middle);
  driver_.MoveTo(middle - Vec2{400, 0});
  driver_.Wait(0.2f);
  driver_.Release();
  driver_.Wait(2);
  const Node& card = *carousel.content().children().at(2);
  EXPECT_NEAR(card.WorldPosition().x, middle.x, 1);
  EXPECT_FLOAT_EQ(card.scale().x, 1.2f);
  EXPECT_FALSE(driver_.engine().IsBusy());
}

TEST_F(NavigationTest, AnUnknownSceneLeadsToTheGameList) {
  StartMenu();
  Tap({"TRIVIA", "Level1"});
  Navigation::SetLoadSceneName("Nowhere");
  driver_.UntilReady("ContinueCard", 5);
}

TEST_F(NavigationTest, UnlockAllLevelMarksTenLevelsAsWon) {
  StartMenu();
  Tap({"MISSING LETTER"});
  driver_.Await<GameLevelController>().UnlockAllLevel();
  // The tenth won level opens the eleventh as its next, and the lock begins at the twelfth.
  EXPECT_FALSE(driver_.Get("Level11").Find("Lock"));
  EXPECT_TRUE(driver_.Get("Level12").Find("Lock"));
}

TEST_F(NavigationTest, ADamagedBalanceBelowZeroStartsAtZero) {
  StaticDatas::SetHintsInfo(-5000);
  driver_.Start();
  driver_.Start();
  EXPECT_EQ(StaticDatas::HintsInfo(), 0);
  EXPECT_EQ(StaticDatas::LivesInfo(), 25);
}

}  // namespace
}  // namespace nook
