/*
 * Checks what screens get back from AdsManager: the amount paid for a video, the action held
 * behind an interstitial, and the room that banners take. Some cases run on the outcome set in the
 * driver, others on the local provider and its tip card, started by UseLocalProvider. The answers
 * to AskForVideo are collected in order, so a missing or doubled answer shows up as clearly as a
 * wrong amount.
 */
#include "core/ads/ads_manager.h"

#include <gmock/gmock.h>

#include "core/ads/local_ad_provider.h"
#include "core/ads/tip_card.h"
#include "core/economy/video_reward.h"
#include "core/helpers/game_time.h"
#include "core/settings/static_datas.h"
#include "engine/services/audio.h"
#include "playtest/driver.h"

namespace nook {
namespace {

using playtest::VideoOutcome;
using testing::ElementsAre;

class Ads : public testing::Test {
 protected:
  static AdsManager& ads() { return AdsManager::Instance(); }

  void AskForVideo(VideoRewardType type = VideoRewardType::HINTS) {
    ads().ShowRewardBasedVideo(
        screen, [this](int amount) { answers.push_back(amount); }, type);
  }

  /// Starts the provider that ships, with units for those formats.
  void UseLocalProvider(std::initializer_list<const char*> units = {}) {
    // Units have to be configured before Init starts the provider.
    for (const char* unit : units) driver.Configure(unit, "house");
    ads().Init<LocalAdProvider>();
    // Leaves time for a first video to load, so that a request finds one ready.
    driver.Wait(0.5f);
  }

  playtest::Driver driver;
  // Declared after the driver because its initialiser uses it.
  Node& screen = driver.Show();
  std::vector<int> answers;
};

TEST_F(Ads, AVideoAnswersOnceWithItsTypesAmount) {
  using enum VideoRewardType;
  for (const VideoRewardType type : {HINTS, LIVES, SPINS, GAME_WIN, GAME_CONTINUE}) {
    AskForVideo(type);
    driver.Wait(1);
  }
  EXPECT_THAT(answers, ElementsAre(25, 5, 1, 1, 1));
}

TEST_F(Ads, AVideoWithoutRewardAnswersZeroEvenWhileGameTimeIsStopped) {
  // An answer that waited on game time would never arrive here.
  GameTime::Stop(screen);
  for (const VideoOutcome outcome : {VideoOutcome::kClosed, VideoOutcome::kFailed}) {
    driver.SetVideo(outcome);
    AskForVideo();
    driver.Wait(1);
    EXPECT_EQ(driver.engine().audio().master_volume(), 1);
  }
  // With no unit configured, the request must still be answered, and with 0.
  driver.Configure("REWARDED_ADS_ID", "");
  AskForVideo();
  driver.Wait(1);
  EXPECT_THAT(answers, ElementsAre(0, 0, 0));
}

TEST_F(Ads, ARequestMadeWhileNoVideoIsLoadedGetsTheNextOne) {
  ads().Init<LocalAdProvider>();
  // No wait after Init: the request comes before a video has loaded and must be kept until one
  // has.
  AskForVideo();
  driver.Await<TipCard>();
  driver.TapWhenReady("Collect");
  AskForVideo(VideoRewardType::LIVES);
  driver.TapWhenReady("Collect");
  driver.Wait(1);
  EXPECT_THAT(answers, ElementsAre(25, 5));
}

TEST_F(Ads, TheTipCardPaysOnlyAfterItsCountdown) {
  UseLocalProvider();
  AskForVideo();
  EXPECT_EQ(driver.engine().audio().master_volume(), 0);
  driver.Wait(4.5f);
  // Too early by half a second, so the tap does nothing. Leaving with Back at this point answers
  // 0.
  driver.Tap("Collect");
  EXPECT_TRUE(answers.empty());
  driver.Key(Key::kBack);
  driver.Wait(1);
  AskForVideo();
  driver.Wait(5.1f);
  // After the countdown the video is earned, so Close pays just as Collect does.
  driver.Tap("Close");
  driver.Wait(1);
  EXPECT_THAT(answers, ElementsAre(0, 25));
}

TEST_F(Ads, AWatchedVideoPaysEvenIfItsScreenHasGone) {
  UseLocalProvider();
  WatchVideoFor(screen, VideoRewardType::LIVES, [this](int amount) { answers.push_back(amount); });
  // Another screen takes the place of the one that asked. The lives are still credited, but the
  // callback tied to the old screen is not run.
  driver.Show();
  driver.TapWhenReady("Collect");
  EXPECT_EQ(StaticDatas::LivesInfo(), 30);
  EXPECT_TRUE(answers.empty());
}

TEST_F(Ads, AnInterstitialHoldsItsActionOnlyWhileItShows) {
  int done = 0;
  // No interstitial is available yet, so the action runs at once.
  ads().ShowFullScreenAds(screen, [&] { ++done; });
  EXPECT_EQ(done, 1);

  UseLocalProvider({"FULLSCREEN_ID"});
  ads().ShowFullScreenAds(screen, [&] { ++done; });
  driver.Wait(2);
  EXPECT_EQ(done, 1);
  driver.Tap("Close");
  driver.Wait(2);
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(driver.Shows("HouseCard"));
}

TEST_F(Ads, BannersTakeTheirRoomOnceTheAppOpenAdIsGone) {
  const float full_height = screen.size().y;
  UseLocalProvider({"BANNER_ID", "BIG_BANNER_ID", "OPEN_ADS_ID"});
  // The app-open ad is still up, and until it closes the screen keeps its full height.
  EXPECT_EQ(screen.size().y, full_height);
  driver.Tap("Close");
  EXPECT_FALSE(driver.Shows("BigBanner"));
  EXPECT_EQ(screen.WorldRect().bottom(), driver.Get("Banner").WorldRect().y);

  ads().DisplayBigBannerAds();
  // The big banner takes its room from the top, the small one from the bottom. With both gone the
  // full height returns.
  EXPECT_EQ(screen.WorldRect().y, driver.Get("BigBanner").WorldRect().bottom());
  ads().HideBigBanner();
  ads().DestorySmartBanner();
  EXPECT_EQ(screen.size().y, full_height);
}

TEST_F(Ads, ARequestMadeAsAVideoClosesDoesNotSwallowTheAnswerToTheLast) {
  UseLocalProvider();
  bool answered = false;
  // This request has its own receiver, so an answer delivered to the wrong one would be noticed.
  ads().ShowRewardBasedVideo(
      screen, [&](int) { answered = true; }, VideoRewardType::LIVES);
  driver.TapWhenReady("Close");
  AskForVideo();
  driver.Wait(1);
  EXPECT_TRUE(answered);
  EXPECT_THAT(answers, ElementsAre(0));
}

TEST_F(Ads, ADoubleTapOnTheTipCardPaysOnceAndReachesNothingBeneath) {
  UseLocalProvider();
  bool reached = false;
  screen.OnTap([&] { reached = true; });
  AskForVideo();
  driver.Wait(TipCard::kSeconds + 1);
  // Taken while the card is up, because the second tap has to hit the same place after Collect was
  // used.
  const Vec2 collect = driver.Get("Collect").WorldPosition();
  driver.Tap(collect);
  driver.Tap(collect);
  driver.Wait(1);
  EXPECT_FALSE(reached);
  EXPECT_THAT(answers, ElementsAre(25));
}

}  // namespace
}  // namespace nook
