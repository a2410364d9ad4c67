/*
 * Tours what surrounds a question game: the hint store with its video, pause, time over, the
 * free-life offer, the lost screen and loading. It plays one trivia level, loses it by letting the
 * time run out, restarts, and then wins.
 */
#include "core/ads/ads_manager.h"
#include "core/ads/local_ad_provider.h"
#include "core/catalogue/game_names.h"
#include "engine/services/translator.h"
#include "playtest/bot.h"
#include "playtest/bots/hud_steps.h"

namespace nook::playtest {
namespace {

void VisitStore(Driver& driver) {
  driver.Tap("Hint");
  driver.Checkpoint("store");
  driver.Tap("SpinsPack");
  driver.Wait(2);
  driver.CheckpointNow("video");
  driver.TapWhenReady("Collect");
  driver.Checkpoint("store reward");
  driver.TapWhenReady("OK");
  driver.TapWhenReady("Close");
}

void WalkHud(Driver& driver, const char* language) {
  driver.engine().translator().SetLanguage(language);
  // Stored before the game opens. With no lives in stock, running out of time leads to the offer
  // of a free life.
  driver.store().SetInt("Hints", 5);
  driver.store().SetInt("Lives", 0);
  driver.store().SetInt("Trivia_LastQ0", 18);
  driver.Open(game_names::kTrivia);
  // Has to be in place before VisitStore, which waits for a video to reach its Collect button.
  AdsManager::Instance().Init<LocalAdProvider>();
  PassInstruction(driver);
  AwaitQuestion(driver);
  VisitStore(driver);

  driver.TapWhenReady("Pause");
  driver.Checkpoint("pause");
  driver.Tap("Resume");
  // No question is answered up to here, so the clock runs out by itself.
  driver.Await("TimeOverPanel");
  driver.Checkpoint("time over");
  driver.UntilReady("WatchVideo");
  driver.Checkpoint("free life");
  driver.Tap("Close");
  AwaitGameOver(driver);
  driver.Checkpoint("lost");
  driver.Tap("Restart");
  driver.Wait(0.8f);
  driver.CheckpointNow("loading");
  driver.UntilReady("Start");
  SolveQuestionRun(driver);
}

const Tour kEnglish("HUD", [](Driver& driver) { WalkHud(driver, "en"); });
const Tour kRussian("HUD in Russian", [](Driver& driver) { WalkHud(driver, "ru"); });

}  // namespace
}  // namespace nook::playtest
