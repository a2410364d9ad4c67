/*
 * Enters three arcade games from the main menu and leaves each by its Back button. One driver runs
 * them all, so each game after the first starts from the menu reached by leaving another.
 */
#include <gtest/gtest.h>

#include "core/settings/static_datas.h"
#include "playtest/driver.h"

namespace nook::arcade {
namespace {

TEST(ArcadeMenuRoute, EachGameIsReachedFromTheMenuAndLeadsBackToIt) {
  playtest::Driver driver;
  driver.Show();
  // Set before the menu is loaded, so that the scene finds it true from the start.
  StaticDatas::isShowedOffer() = true;
  driver.Load(kMainMenuScene);
  for (const auto& [entry, scene] : {std::pair{"SUDUKO", "SudukoGame"},
                                     {"WATER SORT", "WaterSort"},
                                     {"LINE PUZZLES", "OneLine"}}) {
    driver.TapWhenReady(entry);
    driver.UntilScene(scene);
    driver.TapWhenReady("Back");
    driver.UntilScene(kMainMenuScene);
  }
  EXPECT_TRUE(driver.log().Problems().empty());
}

}  // namespace
}  // namespace nook::arcade
