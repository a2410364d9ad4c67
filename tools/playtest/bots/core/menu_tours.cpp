/*
 * Walks through the menus as a returning player, once per language. WalkMenus stores a past, then
 * runs four walks in a fixed order: arrival with its pop-ups, rewards, level lists, and settings.
 * Each walk starts on the home screen where the one before ended, so a screen left open would make
 * the next one fail.
 */
#include "core/catalogue/games_container.h"
#include "core/score/user_score_data_base.h"
#include "core/settings/navigation.h"
#include "core/settings/static_datas.h"
#include "engine/services/translator.h"
#include "playtest/bot.h"

namespace nook::playtest {
namespace {

// `landmark` is a button of the new screen; waiting for it keeps the checkpoint from showing the
// old one.
void Visit(Driver& driver, const char* way_in, const char* landmark, const char* moment) {
  driver.TapWhenReady(way_in);
  driver.UntilReady(landmark);
  driver.Checkpoint(moment);
}

void DismissReward(Driver& driver, const char* moment) {
  driver.UntilReady("OK");
  driver.Checkpoint(moment);
  driver.Tap("OK");
}

// A player of a few days, in a build that knows its web pages.
void StorePast(Driver& driver, const char* language) {
  // All of this is stored before WalkArrival calls Start, as the pop-ups on arrival depend on it.
  driver.engine().translator().SetLanguage(language);
  driver.Configure("storePageUrl", "https://example.org/store");
  driver.Configure("privacyPageUrl", "https://example.org/privacy");
  driver.store().SetString("LastRewardCollectTime", "2027-01-01T09:00:00");
  driver.store().SetInt("NextReward", 2);
  StaticDatas::SetRateBoxFirstShow(5);
  UserScoreDataBase::Instance().UpdateScore("TRIVIA", 0, 30);
  UserScoreDataBase::Instance().UpdateScore("TRIVIA", 1, 12);
  Navigation::ChooseGame(GamesContainer::Instance().NumberOf("TRIVIA"));
  Navigation::MarkVisited("TRIVIA");
}

void WalkArrival(Driver& driver) {
  driver.Start();
  driver.Wait(1.5f);
  driver.CheckpointNow("start-up");
  driver.UntilReady("CollectTwice");
  driver.Checkpoint("daily reward");
  driver.Tap("CollectTwice");
  DismissReward(driver, "doubled");
  driver.UntilReady("DontAsk");
  driver.Checkpoint("rate prompt");
  // The pop-ups come one after the other: the offer appears once the rate prompt is gone, and
  // closing the offer uncovers the home screen.
  driver.Key(Key::kBack);
  driver.UntilReady(Tr("Not now"));
  driver.Checkpoint("offer");
  Visit(driver, "Close", "TRIVIA", "home");
}

void WalkRewards(Driver& driver) {
  Visit(driver, "DailyReward", "OK", "daily reward to come");
  // The Back key closes the panel without a tap on its button.
  driver.Key(Key::kBack);
  Visit(driver, "PrizeBox", "OpenPrize", "prize box");
  driver.Tap("OpenPrize");
  DismissReward(driver, "prize");
  Visit(driver, "SpinWheel", "Spin", "wheel");
  driver.Tap("Spin");
  DismissReward(driver, "wheel prize");
  driver.TapWhenReady("Back");
  Visit(driver, "Scores", "Back", "scores");
  driver.Tap("Back");
  driver.TapWhenReady("FreeHints");
  DismissReward(driver, "video reward");
  // FreeLives stands at the end of the home list, so waiting for it brings that end into view.
  driver.UntilReady("FreeLives");
  driver.Checkpoint("end of the list");
}

void WalkLevels(Driver& driver) {
  Visit(driver, "TRIVIA", "Level1", "categories");
  Visit(driver, "Reset1", "Yes", "reset");
  // Backs out of the question, so the scores are not reset.
  driver.Key(Key::kBack);
  driver.TapWhenReady("Back");
  Visit(driver, "CLOCK PUZZLES", "Level1", "few categories");
  driver.TapWhenReady("Back");
  // Opens the first level of this game, counted from 0. Level5 stays locked, and a tap on it asks
  // whether to unlock it.
  StaticDatas::UnLockedLevel("MISSING LETTER", 0);
  Visit(driver, "MISSING LETTER", "Level1", "levels");
  Visit(driver, "Level5", "Yes", "unlock");
  driver.Key(Key::kBack);
  driver.TapWhenReady("Back");
}

void WalkSettings(Driver& driver) {
  Visit(driver, "Settings", "Theme0", "settings");
  Visit(driver, "Theme2", "Buy", "buy a theme");
  Visit(driver, "Buy", "Theme0", "new theme");
  // The hints are taken away only now, because the theme above had to be paid for with them. The
  // next theme then meets the refusal.
  StaticDatas::SetHintsInfo(0);
  Visit(driver, "Theme5", "OK", "too few hints");
  driver.Tap("OK");
  driver.TapWhenReady("Back");
  driver.TapWhenReady("SUDUKO");
  // The loading screen starts at 0%; the short wait catches the bar on its way.
  driver.Until("0%");
  driver.Wait(0.6f);
  driver.CheckpointNow("loading");
}

void WalkMenus(Driver& driver, const char* language) {
  StorePast(driver, language);
  WalkArrival(driver);
  WalkRewards(driver);
  WalkLevels(driver);
  WalkSettings(driver);
}

// A tour's walk takes just the driver, so a lambda supplies the language.
const Tour kEnglish("Menus", [](Driver& driver) { WalkMenus(driver, "en"); });
const Tour kRussian("Menus in Russian", [](Driver& driver) { WalkMenus(driver, "ru"); });

}  // namespace
}  // namespace nook::playtest
