/*
 * Checks the settings panel and the prompt that asks for a rating. Values go into the store before
 * StartMenu, since the launch is what reads them, and a second launch shows what was kept.
 */
#include "core/menu/menu_test.h"
#include "core/settings/themes.h"
#include "engine/frame.h"
#include "engine/services/audio.h"

namespace nook {
namespace {

using SettingsTest = MenuTest;

TEST_F(SettingsTest, AThemeIsPaidForOnceAndHoldsFromTheStartUpScreenOn) {
  const auto corner = [this] { return CapturePicture(driver_.engine()).at(0, 0); };
  // One hint short of the price of 100, so the theme stays at 0.
  StaticDatas::SetHintsInfo(99);
  StartMenu();
  Tap({"Settings", "Theme3", "OK"});
  EXPECT_EQ(StaticDatas::ThemeInfo(), 0);
  StaticDatas::SetHintsInfo(100);
  // Going to Theme1 and back with no hints left shows that a theme once bought is not charged
  // again.
  Tap({"Theme3", "Buy", "Theme1", "Theme3"});
  EXPECT_EQ(StaticDatas::HintsInfo(), 0);
  EXPECT_EQ(StaticDatas::ThemeInfo(), 3);
  EXPECT_EQ(driver_.FindAll("Check").size(), 1u);
  driver_.Start();
  EXPECT_EQ(corner(), Pixel::From(ThemeDataContainer::themesDatas()[3].top()));
}

TEST_F(SettingsTest, LanguageAndMusicTrackChangeAtOnceAndAreKept) {
  StartMenu();
  Tap({"Settings", "ChangeMusic", "Русский"});
  driver_.Expect("Настройки");
  EXPECT_FALSE(Has("Rate") || Has("Privacy")) << "no address, no link";
  StartMenu();
  EXPECT_EQ(driver_.TextOf("FreeLives"), "5 жизней");
  EXPECT_EQ(driver_.engine().audio().playlist(), "Music_2");
}

TEST_F(SettingsTest, TheRatePromptFollowsItsTwoRules) {
  // Either a count of 10 in an unrated game or a first show of 5 brings the prompt; the second
  // holds even when rated. Without an address neither does, as the last row meets both.
  const struct {
    const char* address;
    int count;
    int first_show;
    int rated;
    bool shown;
  } cases[] = {{"https://example.org", 10, 6, 0, true},
               {"https://example.org", 11, 6, 0, false},
               {"https://example.org", 10, 6, 1, false},
               {"https://example.org", 0, 5, 1, true},
               {"", 10, 5, 0, false}};
  for (const auto& test : cases) {
    driver_.Configure("storePageUrl", test.address);
    StaticDatas::SetRateBoxCountInfo(test.count);
    StaticDatas::SetRateBoxFirstShow(test.first_show);
    StaticDatas::SetIsGameRated(test.rated);
    StartMenu();
    EXPECT_EQ(Has("RatePrompt"), test.shown) << test.count << " " << test.first_show;
    // Nothing is stored in between, so the launch that asked must itself have moved the values on.
    StartMenu();
    EXPECT_FALSE(Has("RatePrompt"));
  }
}

TEST_F(SettingsTest, RatingOpensTheStorePage) {
  driver_.Configure("storePageUrl", "https://example.org/store");
  StaticDatas::SetRateBoxFirstShow(5);
  StartMenu();
  Tap({"DontAsk", "Yes"});
  EXPECT_EQ(StaticDatas::rateBoxNeverShow(), 1);
  EXPECT_EQ(StaticDatas::IsGameRated(), 1);
  EXPECT_EQ(driver_.opened_urls(), std::vector<std::string>{"https://example.org/store"});
}

}  // namespace
}  // namespace nook
