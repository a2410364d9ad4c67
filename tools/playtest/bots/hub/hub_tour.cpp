/*
 * Walks through the hub's pages and dialogs and takes a checkpoint at each. Both tours write the
 * player's state into the store first and start the game afterwards, so that it loads that state.
 * The first goes from the splash through the pages, and the second plays one guided move to reach
 * the dialogs of a running game.
 */
#include "hub/main_scene.h"
#include "hub/merge_plus/controller.h"
#include "playtest/bot.h"
#include "playtest/bots/hub/hub_play.h"

namespace nook::playtest {
namespace {

using namespace hub;

// The heading must differ from what the page before shows, or the wait would end too early.
void Visit(Driver& driver, const char* page, const std::string& heading) {
  driver.TapWhenReady(page);
  driver.Until(heading);
  driver.Checkpoint(heading);
}

/// As a player who comes back on the third day of a chain, with a task and an achievement to claim.
void WalkPages(Driver& driver) {
  ChooseWithoutGuides(driver, GameId::kConnect);
  for (const auto& [key, text] : {std::pair{"InitTime", "2027-01-01"},
                                  {"LastLogin", "2027-01-03"},
                                  {"Timer", "2027-01-03"},
                                  {"SignData", "2,2,0,0,0,0,0"},
                                  {"Achive_2", "2,1240,200202,-2"},
                                  {"Achive_5", "5,21340,200504,-1"},
                                  {"G003_Record_Score_301", "30030"},
                                  {"G003_Record_Score_302", "30106"}}) {
    driver.store().SetString(std::string("LocalData_") + key, text);
  }
  driver.store().SetInt("LocalData_SerialLogin", 2);
  driver.Start("NumberHubSplash");
  // Nothing is tapped to leave the splash, so its checkpoint has to be taken while it is still up.
  driver.Wait(0.9f);
  driver.CheckpointNow("splash");
  driver.Until("Daily sign-in");
  driver.Checkpoint("sign-in dialog");
  // Closed without claiming, so that the third day is still there to be claimed on the sign-in
  // page below.
  driver.Tap("Close");
  driver.Checkpoint("categories");
  driver.Tap("Category302");
  driver.Checkpoint("levels");
  driver.Tap(page::kMain);
  driver.Checkpoint("main page");
  driver.Key(Key::kBack);
  driver.Checkpoint("quit");
  driver.Tap("Cancel");

  Hub& hub = driver.Get<MainScene>().hub();
  // Progress is added to the running hub, before the tasks page is opened to show it.
  hub.tasks.Add(kTaskBlocksRemoved, 130);
  hub.tasks.Add(kTaskNumbersPlayed, 100);
  Visit(driver, page::kTasks, "Daily tasks");
  Visit(driver, page::kAchievements, "Achievements");
  driver.Tap("Claim2");
  driver.Checkpoint("achievement award");
  driver.Tap("OK");
  Visit(driver, page::kSignIn, "Daily sign-in");
  driver.Tap("Day3");
  driver.Checkpoint("sign-in award");
  driver.Tap("OK");
  Visit(driver, page::kSkins, "Classic");
  driver.Tap("Skin2");
  driver.Checkpoint("skin offer");
  driver.Tap("Buy");
  driver.Checkpoint("second skin");
}

void WalkMergePlus(Driver& driver) {
  ChooseWithoutGuides(driver, GameId::kMergePlus);
  // Must follow ChooseWithoutGuides(), which has just marked this guide as seen.
  driver.store().Delete(kMergePlusGuideKey);
  // Close enough to the next level that the single guided move reaches it.
  driver.store().SetInt("LocalData_Exp", 395);
  driver.Start(kHubScene);
  driver.Checkpoint("guide");
  driver.Tap("Cell12");
  driver.Until("Level 2");
  driver.Checkpoint("level up");
  // Called for what it does on the way: it waits for the move to end and dismisses the level-up
  // dialog, which would otherwise be in front of the hammer.
  AwaitTurn(driver, driver.Get<Game1Manager>());
  driver.Tap("Hammer");
  driver.Checkpoint("prop");
  driver.Tap("Back");
  driver.Checkpoint("pause");
}

const Tour kPages("Hub pages", WalkPages);
const Tour kMergePlus("Hub dialogs", WalkMergePlus);

}  // namespace
}  // namespace nook::playtest
