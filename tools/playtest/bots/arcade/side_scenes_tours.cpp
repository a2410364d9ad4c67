// The arcade's scenes that no menu entry leads to.

#include "arcade/numbox/controller.h"
#include "playtest/bot.h"

namespace nook::playtest {
namespace {

constexpr float kSecondsToFill = 4;
constexpr float kSecondsIntoRest = 8;

/// Spends tokens on one tile until none is left.
void WalkNumberBox(Driver& driver) {
  driver.Start("NumberBox");
  const auto& box = driver.Await<arcade::numbox::NumberBoxController>();
  driver.Wait(kSecondsToFill);
  driver.Checkpoint("play");
  while (!box.game().tokens().empty()) {
    driver.Tap(box.TileAt({0, 0}));
    driver.Wait(kSecondsToFill);
  }
  driver.Checkpoint("end");
}

void WalkRest(Driver& driver) {
  driver.Start("Runner");
  driver.Wait(kSecondsIntoRest);
  driver.CheckpointNow("rest");
}

void WalkConsent(Driver& driver) {
  driver.Configure("privacyPageUrl", "https://example.org/privacy");
  driver.Start("ConsentSplash");
  driver.Checkpoint("question");
}

const Tour kNumberBox("Number box", WalkNumberBox);
const Tour kRest("Rest screen", WalkRest);
const Tour kConsent("Consent splash", WalkConsent);

}  // namespace
}  // namespace nook::playtest
