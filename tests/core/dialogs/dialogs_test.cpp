/*
 * Each test adds a dialog to a fresh screen, sets it up, taps its buttons by their names and lets
 * driven time pass. Several tests set up one instance repeatedly, because texts, price and actions
 * of an earlier set-up must not leak into the next.
 */
#include <gmock/gmock.h>

#include "core/dialogs/dialogue_genral.h"
#include "core/dialogs/loading_overlay.h"
#include "core/dialogs/question_completed_controller.h"
#include "playtest/driver.h"

namespace nook {
namespace {

TEST(GeneralDialog, RunsAnActionOnceAndKeepsNothingOfTheLastSetUp) {
  playtest::Driver driver;
  auto& dialog = driver.Show().Add<DialogueGenral>();
  int paid = 0;
  dialog.InitUnlockLevel([&] { ++paid; }, "Unlock", "Open it?", 25);
  // The second showing has no new set-up, so its "Yes" finds the action already used up and paid
  // stays at 1.
  for (int showing = 0; showing < 2; ++showing) {
    dialog.Open();
    driver.TapWhenReady("Yes");
    driver.Wait(0.5f);
  }
  EXPECT_EQ(paid, 1);

  dialog.InitSuscessMessage("Done", "It worked.");
  dialog.Open();
  driver.Settle();
  // The match is exact, so a leftover title, question or price of 25 would fail it.
  EXPECT_THAT(driver.Texts(), testing::ElementsAre("Done", "It worked.", "OK"));
  driver.Key(Key::kBack);
  EXPECT_FALSE(dialog.is_open());
}

TEST(GeneralDialog, NamesAPrizeOfTheWheel) {
  playtest::Driver driver;
  auto& dialog = driver.Show().Add<DialogueGenral>();
  dialog.Open();
  const auto shown = [&](RewardType icon, int amount) {
    dialog.InitSpinWheel("Prize", "", icon, amount);
    return driver.Get<Label>("Amount").text();
  };
  // The combined prize has a fixed text and ignores the 7, while a plain hint prize prints the
  // amount it is given.
  EXPECT_EQ(shown(RewardType::HINT_HEART, 7), "Life +5 \n hints +40");
  EXPECT_EQ(shown(RewardType::HINT, 7), "7");
  EXPECT_EQ(shown(RewardType::EXTRA_SPIN, 0), "SPIN AGAIN");
}

TEST(LoadingOverlay, RunsOneActionAfterItsTwoWaits) {
  playtest::Driver driver;
  auto& overlay = driver.Show().Add<LoadingOverlay>();
  int done = 0;
  overlay.Show(0.8f, [&] { ++done; });
  // Two calls in a row must end in one action, not two.
  overlay.Show(0.8f, [&] { ++done; });
  driver.Wait(1);
  driver.Expect("50%");
  driver.Wait(0.8f);
  driver.Expect("100%");
  // At 1.8 seconds the bar is full but the action has yet to run; it follows by 2.1 seconds.
  EXPECT_EQ(done, 0);
  driver.Wait(0.3f);
  EXPECT_EQ(done, 1);
}

TEST(QuestionCompleted, OffersNextOnlyAfterARightAnswer) {
  playtest::Driver driver;
  auto& panel = driver.Show().Add<QuestionCompletedController>();
  std::vector<int> chosen;
  for (const bool correct : {false, true}) {
    panel.Init(correct, 4, [&](int index) { chosen.push_back(index); });
    driver.Settle();
    EXPECT_EQ(driver.Shows("Next"), correct);
    driver.Tap(correct ? "Next" : "Restart");
  }
  // For level 4, "Restart" reports 3 and "Next" reports 4.
  EXPECT_THAT(chosen, testing::ElementsAre(3, 4));
}

TEST(GeneralDialog, AnOfferShowsItsPriceOnlyToAPlayerWhoCanPay) {
  playtest::Driver driver;
  auto& dialog = driver.Show().Add<DialogueGenral>();
  std::string pressed;
  for (const bool can_pay : {false, true}) {
    dialog.Init(
        [&] { pressed += "yes "; }, [&] { pressed += "video "; }, nullptr,
        {.title = "Offer", .text = "", .price = 30, .amount = 5, .isCashAvailable = can_pay});
    dialog.Open();
    driver.Settle();
    EXPECT_EQ(driver.Shows("Yes"), can_pay);
    driver.Audit();
    // Without enough cash the button reads "OK" and runs the second action; with enough it reads
    // "Yes" and runs the first.
    driver.Tap(can_pay ? "Yes" : "OK");
  }
  EXPECT_EQ(pressed, "video yes ");
}

}  // namespace
}  // namespace nook
