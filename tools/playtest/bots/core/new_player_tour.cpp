// A new player's first two days, from launch on and by touch alone: nothing is stored or opened
// behind the player's back, and the videos are the ones that ship.

#include <initializer_list>

#include "core/ads/ads_manager.h"
#include "core/ads/local_ad_provider.h"
#include "core/hud/question_run.h"
#include "core/kits/timers.h"
#include "playtest/bot.h"
#include "playtest/bots/hud_steps.h"

namespace nook::playtest {
namespace {

// Questions in one block. A category holds three of them, which is why its counter reads "21/30"
// after two.
constexpr int kBlock = 10;
/// Longer than a question's time.
constexpr float kLongThink = 40;

// The order of the list is the order in which the screens must come up: each tap waits until its
// target is ready, so one that never appears stops the tour there.
void TapInTurn(Driver& driver, std::initializer_list<const char*> targets) {
  for (const char* target : targets) driver.TapWhenReady(target, 20);
}

// Looks the node up again on each check, so it may still be missing, or show an older text, when
// the wait begins.
void ExpectText(Driver& driver, const char* node, const std::string& text) {
  driver.Until([&] { return driver.Find(node) != nullptr && driver.TextOf(node) == text; },
               fmt::format("{} to read \"{}\"", node, text), 5);
}

void ExpectWallet(Driver& driver, int hints, int lives) {
  ExpectText(driver, "Hints", std::to_string(hints));
  ExpectText(driver, "Lives", std::to_string(lives));
}

// Also serves as a relaunch: the wallet, progress, theme and language that later steps check must
// survive Start().
void Launch(Driver& driver) {
  driver.Start();
  AdsManager::Instance().Init<LocalAdProvider>();
  driver.UntilScene(kMainMenuScene);
}

// NextTarget() names the right option, so the other of the first two is surely wrong: Option1 if
// Option0 is right, and otherwise Option0.
void AnswerWrongly(Driver& driver, int questions) {
  for (int i = 0; i < questions; ++i) {
    if (!AwaitQuestion(driver)) driver.Fail("the run ended early");
    const Node* right = driver.Get<QuestionRun>().NextTarget();
    driver.Tap(right->name() == "Option0" ? "Option1" : "Option0");
  }
}

// Exact comparison of floats is right here, as a timer that stands still keeps the very same
// value.
void ExpectTimerStandsStill(Driver& driver) {
  const float left = driver.Get<StartTimer>().timeRemaining();
  driver.Wait(kLongThink);
  if (driver.Get<StartTimer>().timeRemaining() != left) driver.Fail("the timer ran on");
}

// Two blocks of the first category and half a block of the second cost the 25 lives.
void LoseEveryLife(Driver& driver) {
  // Wrong answers number 10 + 10 + 5 = 25, one life each. The five questions left in the third
  // block are then answered rightly, and the last taps open a fourth block with no life in hand.
  TapInTurn(driver, {"Not now", "TRIVIA", "Level1", "Start"});
  AnswerWrongly(driver, kBlock);
  TapInTurn(driver, {"Continue", "Start"});
  AnswerWrongly(driver, kBlock);
  TapInTurn(driver, {"Home", "Level2", "Start"});
  AnswerWrongly(driver, kBlock / 2);
  ExpectWallet(driver, 250, 0);
  while (AwaitQuestion(driver)) TapNextTarget(driver);
  TapInTurn(driver, {"Continue", "Start"});
}

// Starts with no lives, so the first wrong answer brings up the offer of a video, which gives
// five. That answer still counts: 9 of 10 are right, hence 90%.
void PlayABlockWithEveryHelp(Driver& driver) {
  AnswerWrongly(driver, 1);
  TapInTurn(driver, {"WatchVideo", "Collect"});
  ExpectWallet(driver, 250, 5);

  AwaitQuestion(driver);
  TapInTurn(driver, {"Hint", "Freeze"});
  // The hint and the freeze together cost 35 hints: 250 - 35 = 215.
  ExpectWallet(driver, 215, 5);
  ExpectTimerStandsStill(driver);
  driver.Checkpoint("hint and freeze");
  TapNextTarget(driver);

  AwaitQuestion(driver);
  driver.Tap("Pause");
  driver.Wait(1);
  ExpectTimerStandsStill(driver);
  driver.Tap("Resume");
  while (AwaitQuestion(driver)) TapNextTarget(driver);

  TapInTurn(driver, {"DoubleReward", "Collect"});
  ExpectText(driver, "ScoreFigure", "90%");
  ExpectText(driver, "HintsWon", "20");
  driver.Checkpoint("doubled");
  TapInTurn(driver, {"Home"});
  driver.UntilReady("Level2");
  // The second category now has 5 + 9 = 14 right answers of 30, which rounds to 47%.
  ExpectText(driver, "Level2", "Logical 47%");
}

void FindTriviaAgain(Driver& driver) {
  TapInTurn(driver, {"Not now", "ContinueCard"});
  ExpectText(driver, "Level2", "Logical 47%");
  TapInTurn(driver, {"Level2", "Start"});
  // Twenty questions of this category were answered on the first day, so it goes on with the next.
  // Leaving without an answer changes nothing that is checked later.
  driver.Until("21/30");
  TapInTurn(driver, {"Pause", "Home"});
  driver.UntilReady("Level2");
}

void ResetAndUnlock(Driver& driver) {
  TapInTurn(driver, {"Reset2", "Yes"});
  ExpectText(driver, "Level2", "Logical 0%");
  TapInTurn(driver, {"Back", "ANALOGIES", "Level2", "Yes"});
  ExpectText(driver, "Level2", "Level 2 0%");
  TapInTurn(driver, {"Back"});
}

void Spin(Driver& driver) {
  TapInTurn(driver, {"SpinWheel", "Spin"});
  ExpectText(driver, "Spins", "1");
  // The language has been changed by now, so the text is looked up through Tr() instead of being
  // written in English.
  driver.Until(Tr("REWARD"));
  TapInTurn(driver, {"OK", "Back"});
}

void WalkFirstDays(Driver& driver) {
  Launch(driver);
  LoseEveryLife(driver);
  PlayABlockWithEveryHelp(driver);

  // The clock moves before the launch, so that the game starts on the new day and has its daily
  // gift to offer.
  driver.SetClock(*DateTime::Parse("2027-01-05T12:00:00"));
  Launch(driver);
  // 215 hints were left, and the doubled reward added 20.
  ExpectWallet(driver, 235, 5);
  TapInTurn(driver, {"Collect", "OK"});
  ExpectWallet(driver, 245, 5);
  FindTriviaAgain(driver);
  ResetAndUnlock(driver);
  TapInTurn(driver, {"Settings", "Theme3", "Buy", "Русский", "Back"});
  // The reset, the unlocked level and the theme cost 125 hints together: 245 - 125 = 120. This is
  // checked before the wheel is spun, as its reward may change the wallet.
  ExpectWallet(driver, 120, 5);
  Spin(driver);

  // Kept from before the relaunch, to be compared with what the new launch shows.
  const auto theme = driver.engine().backdrop();
  Launch(driver);
  TapInTurn(driver, {"Не сейчас", "ContinueCard"});
  ExpectText(driver, "Level2", "Уровень 2 0%");
  if (driver.engine().backdrop() != theme) driver.Fail("the theme was forgotten");
  TapInTurn(driver, {"Back", "TRIVIA", "Level2", "Start"});
  // Without the reset this category would go on at 21.
  driver.Until("1/30");
  driver.Checkpoint("after the reset");
}

const Tour kNewPlayer("A new player", WalkFirstDays);

}  // namespace
}  // namespace nook::playtest
