/*
 * Checks what the prize wheel, the videos and the prize box pay, and what a spin costs. Tests set
 * the three balances with Hold, mostly to zero, so that Held afterwards is exactly the gain or the
 * remainder. Where the prize is drawn at random, the result is compared with the set of possible
 * ones.
 */
#include <array>
#include <set>

#include "core/menu/menu_test.h"
#include "core/rewards/spin_wheel_controller.h"
#include "engine/services/audio.h"

namespace nook {
namespace {

using enum SpinWheelRewardType;
using playtest::VideoOutcome;

class PrizesTest : public MenuTest {
 protected:
  using Balances = std::array<int, 3>;  // Hints, lives and spins.

  static Balances Held() {
    return {StaticDatas::HintsInfo(), StaticDatas::LivesInfo(), StaticDatas::SpinsInfo()};
  }
  static void Hold(Balances balances) {
    StaticDatas::SetHintsInfo(balances[0]);
    StaticDatas::SetLivesInfo(balances[1]);
    StaticDatas::SetSpinsInfo(balances[2]);
  }
};

TEST_F(PrizesTest, EachKindOfSlicePaysItsOwn) {
  const struct {
    SpinWheelRewardType type;
    const char* message;
    Balances paid;
  } cases[] = {{NONE, "BAD LUCK", {0, 0, 0}},
               {HINT, "YOU WIN 2 HINTS", {2, 0, 0}},
               {HEART, "YOU WIN 2 HEARTS", {0, 2, 0}},
               {HINT_HEART, "YOU WIN 5 HEARTS 40 HINTS", {40, 5, 0}},
               {EXTRA_SPIN, "YOU WIN 2 Extra Spin", {0, 0, 1}}};
  StartMenu();
  Tap({"SpinWheel"});
  auto& panel = driver_.Await<SpinWheelController>();
  for (const auto& test : cases) {
    Hold({});
    panel.WinReward(test.type, 2);
    driver_.Until(test.message, 1);
    EXPECT_EQ(Held(), test.paid) << test.message;
    Tap({"OK"});
  }
  Hold({});
  panel.WinReward(JACK_PORT, 0);
  EXPECT_TRUE((std::set<Balances>{{40, 0, 0}, {0, 5, 0}, {40, 5, 0}, {0, 0, 1}}).contains(Held()));
  EXPECT_EQ(driver_.engine().audio().TimesPlayed("JackPot"), 1);
}

TEST_F(PrizesTest, TheWheelStopsOnTheSliceThatItPaysAndCanReachThemAll) {
  auto& wheel = driver_.Show<PrizeWheel>();
  std::set<const WheelSlice*> reached;
  for (int spin = 0; spin < 120; ++spin) {
    const WheelSlice* landed = nullptr;
    wheel.Spin([&](const WheelSlice& slice) { landed = &slice; });
    // Finishing the tweens at once runs the callback within this round, while the local it writes
    // to still exists.
    wheel.CompleteTweens();
    ASSERT_EQ(landed, &PrizeWheel::slices()[wheel.current()]);
    reached.insert(landed);
  }
  EXPECT_EQ(reached.size(), 8u);
}

TEST_F(PrizesTest, SpinsAreFreeThenCostMoreEachTimeAndTooFewHintsTakeNothing) {
  StartMenu();
  Tap({"SpinWheel"});
  // The free spin goes first, then the price climbs by 25: 50, 75 and next 100, which is why 99
  // hints fail below.
  for (const Balances before : {Balances{0, 0, 1}, Balances{50, 0, 0}, Balances{75, 0, 0}}) {
    Hold(before);
    Tap({"Spin"});
    // This tap does not wait for the button, so it arrives while the wheel turns, as does the back
    // key. The balances are read before the prize is paid.
    driver_.Tap("Spin");
    driver_.Key(Key::kBack);
    EXPECT_EQ(Held(), Balances{});
    Tap({"OK"});
  }
  Hold({99, 0, 0});
  Tap({"Spin"});
  driver_.Until("OUT OF HINTS", 1);
  EXPECT_EQ(StaticDatas::HintsInfo(), 99);
  Tap({"Yes", "HintsPack", "OK", "Close", "Spin"});
  // The pack adds 25 to the untouched 99, and the spin takes 100 of the 124.
  EXPECT_EQ(StaticDatas::HintsInfo(), 24);
}

TEST_F(PrizesTest, VideosPayOnlyWhenWatchedButTheBoxAlwaysOpens) {
  StartMenu();
  Hold({});
  Tap({"Hints"});
  driver_.Until("You Got 25 hints", 2);
  Tap({"OK", "FreeLives", "OK", "SpinWheel", "FreeSpin", "OK"});
  EXPECT_EQ(Held(), (Balances{25, 5, 1}));

  Hold({});
  driver_.SetVideo(VideoOutcome::kClosed);
  Tap({"FreeSpin", "Back", "FreeHints"});
  driver_.Until("No reward", 2);
  EXPECT_EQ(Held(), Balances{});
  Tap({"OK", "PrizeBox", "OpenPrize", "OK"});
  EXPECT_TRUE((std::set<Balances>{{25, 0, 0}, {0, 5, 0}, {0, 0, 1}}).contains(Held()));
}

}  // namespace
}  // namespace nook
