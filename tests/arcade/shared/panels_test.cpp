/*
 * Drives the panels that the games share: confirmation, rating, pause, the consent page and the
 * scrolling grid. Panels reached through SharedUIManager have a show state, and calls that do not
 * fit it throw. Answers arrive through taps, so a test shows a panel, waits until its button can
 * be tapped and then checks the store, the opened pages or the scene.
 */
#include <gtest/gtest.h>

#include "arcade/shared/grid_view.h"
#include "arcade/shared/shared_ui_manager.h"
#include "playtest/driver.h"

namespace nook::arcade {
namespace {

TEST(SharedPanels, AConfirmationHidesBeforeItAnswersAndMisuseIsRefused) {
  playtest::Driver driver;
  driver.Show();
  PopUpPanel& panel = SharedUIManager::Instance().pop_up_panel();
  EXPECT_THROW(panel.Hide(), std::logic_error);
  std::vector<bool> answers;
  // The callback runs when hiding has begun, so code in it already finds the panel on its way out.
  // The back key pressed after Yes must not add a second answer.
  panel.ShowAsConfirmation("Sure?", "", [&](bool yes) {
    EXPECT_EQ(panel.CurrentShowState(), ShowState::HideAnimation);
    answers.push_back(yes);
  });
  EXPECT_THROW(panel.Show(), std::logic_error);
  // Four entries are more than the panel takes, and the refused model must leave the open question
  // usable.
  EXPECT_THROW(panel.SetViewModel({"Other", "", {{}, {}, {}, {}}}), std::length_error);
  driver.TapWhenReady("Yes");
  driver.Key(Key::kBack);
  driver.Wait(1);
  EXPECT_EQ(answers, std::vector{true});
  EXPECT_FALSE(panel.Showing());
}

TEST(SharedPanels, TheRatingIsAskedForAgainAfterFiftyGamesButNeverOnceGiven) {
  playtest::Driver driver;
  driver.Configure("storePageUrl", "https://example.org/store");
  driver.Show();
  // Later at 12 games moves the next request to 12 + 50 = 62, so 63 games are enough to ask again.
  // After Rate the answer stays no, although 63 is still above 62.
  for (const auto& [games, answer] : {std::pair{12, "Later"}, {63, "Rate"}}) {
    driver.store().SetInt("TOTAL_GAME_COUNT", games);
    EXPECT_TRUE(RatingPopUp::Available());
    SharedUIManager::Instance().rating_pop_up().Show();
    driver.TapWhenReady(answer);
    driver.Wait(1);
    EXPECT_FALSE(RatingPopUp::Available());
  }
  EXPECT_EQ(driver.store().GetInt("Rating_NEXT_MIN_COUNT"), 62);
  EXPECT_EQ(driver.opened_urls().size(), 1U);
}

TEST(SharedPanels, ThePausePanelTakesItsDependentsAlongAndLeadsToTheMenu) {
  playtest::Driver driver;
  Node& screen = driver.Show();
  const Handle<Node> button(&screen.Add<SoundButton>());
  PausePanel& panel = SharedUIManager::Instance().pause_panel();
  driver.TapWhenReady(*button);
  // The default of 1 makes sure that the 0 was really written by the tap.
  EXPECT_EQ(driver.store().GetInt("IsSoundEnable", 1), 0);

  // A dependent object follows the panel: it is switched off while the panel is hidden and on when
  // it shows.
  panel.AddDependObject(*button);
  EXPECT_FALSE(button->active());
  panel.Show();
  EXPECT_TRUE(button->active());
  driver.TapWhenReady("Menu");
  // The panel is still asked for its state after the scene has changed, so it has to outlive the
  // scene it was shown in.
  driver.UntilScene(kMainMenuScene);
  driver.Wait(1);
  EXPECT_FALSE(panel.Showing());
}

TEST(ConsentSplash, WaitsThroughThePrivacyPageAndEitherAnswerLeadsHome) {
  for (const char* answer : {"Yes", "No"}) {
    playtest::Driver driver;
    driver.Configure("firstScene", "ConsentSplash");
    driver.Configure("privacyPageUrl", "https://example.org/privacy");
    driver.store().SetString("SelectedMenu", "SubLevelMenu");
    driver.Start();
    driver.TapWhenReady("Privacy policy");
    // The splash must stay put while the page is open, or the answer below would have nothing to
    // tap.
    driver.Wait(2);
    EXPECT_EQ(driver.opened_urls().size(), 1U);
    driver.Tap(answer);
    driver.UntilScene(kMainMenuScene);
    EXPECT_EQ(driver.store().GetString("SelectedMenu"), "Home");
    driver.Wait(1);
    // The loading panel may cover the change of scene but has to be gone a second later.
    EXPECT_EQ(driver.Find<LoadingPanel>(), nullptr);
  }
}

TEST(GridView, ReusesItsItemsAndCanSnapOneToItsMiddle) {
  playtest::Driver driver;
  auto& grid = driver.Show().Add<GridView<Node>>({.width = 600, .height = 400}, Vec2{200, 200},
                                                 0.0f, 5, ScrollView::Axis::kHorizontal);
  // Filling the grid twice with nine items must leave nine children, not eighteen.
  for (int round = 0; round < 2; ++round) {
    grid.ClearAllContent();
    for (int i = 0; i < 9; ++i) grid.AddContent();
  }
  EXPECT_EQ(grid.content().children().size(), 9U);

  grid.SetTargetToCenter();
  driver.Step();
  grid.SetScroll(560);
  // Snapping and growing take time, so the scale is read after three seconds and with a small
  // tolerance.
  driver.Wait(3);
  EXPECT_EQ(grid.selectedId(), 4);
  EXPECT_NEAR(grid.items()[4]->scale().x, 1.8f, 0.02f);
}

}  // namespace
}  // namespace nook::arcade
