// The screens of the timed word games that a winning bot never sees.

#include "playtest/bot.h"
#include "playtest/bots/words_timed/timed_player.h"

namespace nook::playtest {
namespace {

void WalkTimedFrame(Driver& driver) {
  const TimedPlayer player(driver);
  StaticDatas::SetHintsInfo(1);
  driver.Open("ROWS AND COLUMNS");
  player.Begin();
  driver.TapWhenReady("Slot 1");
  driver.Tap("HintButton");
  driver.Checkpoint("hint");
  driver.Tap("HintButton");
  driver.Checkpoint("store");
  driver.TapWhenReady("CloseBtn");

  player.PlaceAll({"Q", "Q", "Q", "Q"});
  player.Submit();
  driver.Checkpoint("verdict");
  player.AwaitEnd();
  driver.Checkpoint("lost");
}

const Tour kTour("Timed word frame", WalkTimedFrame);

}  // namespace
}  // namespace nook::playtest
