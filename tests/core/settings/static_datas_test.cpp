/*
 * Checks stored and run-only settings, the music tracks, the wallet and two arithmetic helpers.
 * The fixture shows the program first, so that the settings have a running engine behind them.
 */
#include "core/settings/static_datas.h"

#include <gmock/gmock.h>

#include <climits>

#include "core/economy/wallet.h"
#include "core/settings/volumes.h"
#include "engine/services/audio.h"
#include "playtest/driver.h"

namespace nook {
namespace {

using testing::ElementsAre;

class Settings : public testing::Test {
 protected:
  void SetUp() override { driver.Show(); }

  playtest::Driver driver;
};

TEST_F(Settings, StoredValuesOutliveTheProgramAndRunValuesDoNot) {
  StaticDatas::UnLockedLevel("TRIVIA", 1);
  StaticDatas::isShowedOffer() = true;
  // Showing again within one run keeps the mark; only the Quit below ends it.
  driver.Show();
  EXPECT_TRUE(StaticDatas::isShowedOffer());
  driver.Quit();
  driver.Show();
  EXPECT_FALSE(StaticDatas::isShowedOffer());
  EXPECT_EQ(driver.store().GetInt("TRIVIA1"), 1);
  EXPECT_FALSE(StaticDatas::CheckCompleteLevel("TRIVIA", 10));
}

TEST_F(Settings, TheTracksCycleAndABadOnePlaysTheFirst) {
  std::vector<std::string> heard;
  for (int press = 0; press < 3; ++press) {
    Volumes::NextTrack();
    heard.push_back(driver.engine().audio().playlist());
  }
  EXPECT_THAT(heard, ElementsAre("Music_2", "Music_3", "Music_1"));
  for (const int track : {-4, 99}) {
    driver.store().SetInt("GameMusic", track);
    Volumes::StartMusic();
    EXPECT_EQ(driver.engine().audio().playlist(), "Music_1");
  }
}

TEST_F(Settings, TheWalletSavesHintsAtOnceAndNeverOverdrawsOrWraps) {
  EXPECT_FALSE(Wallet::SpendHints(251));
  EXPECT_TRUE(Wallet::SpendHints(250));
  // A store that is not dirty has nothing left to save, so the spending was written at once.
  EXPECT_FALSE(driver.store().dirty());
  // Adding 5 would pass the largest int, so the sum stops there.
  StaticDatas::SetLivesInfo(INT_MAX - 1);
  Wallet::AddLives(5);
  EXPECT_EQ(StaticDatas::LivesInfo(), INT_MAX);
}

TEST(Arithmetic, RoundsHalvesToEvenAndSplitsEvenly) {
  EXPECT_EQ(StaticDatas::Round(2.5f, 0), 2);
  EXPECT_EQ(StaticDatas::Round(3.5f, 0), 4);
  // 12.5 hundredths round to the even 12.
  EXPECT_FLOAT_EQ(StaticDatas::Round(0.125f, 2), 0.12f);
  // The remainder goes to the first parts, one each: 7 over 3 is 2 with 1 left. Zero parts give a
  // single 0.
  EXPECT_THAT(StaticDatas::DistributeInteger(7, 3), ElementsAre(3, 2, 2));
  EXPECT_THAT(StaticDatas::DistributeInteger(2, 5), ElementsAre(1, 1, 0, 0, 0));
  EXPECT_THAT(StaticDatas::DistributeInteger(5, 0), ElementsAre(0));
}

}  // namespace
}  // namespace nook
