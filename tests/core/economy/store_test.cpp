/*
 * Opens the store, watches videos for packs and compares the player's balances, then checks the
 * sticker of a single pack. Opening the store stops game time, so videos, messages and buttons
 * must work at a time scale of 0.
 */
#include <gtest/gtest.h>

#include "core/economy/reward.h"
#include "core/economy/store_controller.h"
#include "core/settings/static_datas.h"
#include "playtest/driver.h"

namespace nook {
namespace {

TEST(Store, PaysForWatchedVideosWhileGameTimeStandsStill) {
  playtest::Driver driver;
  driver.Show().Add<StoreController>().Open();
  for (const char* pack : {"HintsPack", "LivesPack", "SpinsPack"}) {
    driver.TapWhenReady(pack);
    driver.Until("You got");
    driver.TapWhenReady("OK");
  }
  driver.SetVideo(playtest::VideoOutcome::kClosed);
  driver.TapWhenReady("HintsPack");
  driver.Until("No reward");
  driver.TapWhenReady("OK");

  // 250 hints at the start and 25 from the one video watched to its end; the closed video adds
  // nothing.
  EXPECT_EQ(driver.TextOf("Hints"), "275");
  EXPECT_EQ(StaticDatas::LivesInfo(), 30);
  EXPECT_EQ(StaticDatas::SpinsInfo(), 3);
  EXPECT_EQ(driver.engine().time_scale(), 0);
  driver.TapWhenReady("Close");
  // Closing must bring back both scales, or the game behind would stay frozen.
  EXPECT_EQ(driver.engine().time_scale(), 1);
  EXPECT_EQ(driver.engine().tween_scale(), 1);
}

TEST(Store, OnlyAPackOnSaleWearsASticker) {
  playtest::Driver driver;
  Node& page = driver.Show().AddColumn(24, {.width = 800});
  VideoPack pack = VideoPack::Of(RewardType::HINT);
  EXPECT_FALSE(page.Add<StoreItem>(pack, nullptr).Find("SaleSticker"));
  pack.sale_title = "Sale";
  page.Add<StoreItem>(pack, nullptr);
  driver.Step();
  EXPECT_EQ(driver.TextOf("SaleSticker"), "Sale");
  driver.Audit();
}

}  // namespace
}  // namespace nook
