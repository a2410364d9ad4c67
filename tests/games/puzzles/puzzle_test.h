/*
 * Plays a puzzle through its screen and reads the outcome from the question run, the timer and the
 * store. Begin opens a level and taps Start, and Play goes on until a question is open, its timer
 * runs and its next target can be tapped. The answering helpers expect that state, so
 * AwaitAnswerable has to come between two questions.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/hud/hud_controller.h"
#include "core/hud/question_run.h"
#include "core/kits/timers.h"
#include "engine/services/audio.h"
#include "playtest/bots/hud_steps.h"
#include "ui/buttons.h"

namespace nook::puzzles {

using namespace playtest;

inline constexpr int kStartHints = 250;
inline constexpr int kStartLives = 25;

/// Plays a puzzle by touch.
class PuzzleTest : public testing::Test {
 protected:
  void Begin(const std::string& game, int level) {
    driver.Open(game, level);
    driver.TapWhenReady("Start");
  }
  /// Up to the moment when the first question can be answered and its time runs.
  void Play(const std::string& game, int level = 0) {
    Begin(game, level);
    AwaitAnswerable();
  }
  void AwaitAnswerable() {
    driver.Until([&] { return run().is_open() && timer().timerIsRunning(); }, "a question");
    driver.UntilReady(run().NextTarget());
    driver.Settle();
  }

  QuestionRun& run() { return driver.Get<QuestionRun>(); }
  StartTimer& timer() { return driver.Get<HudController>().timer(); }
  int Stored(const char* key) { return driver.store().GetInt(key); }
  // The default makes a balance that was never written count as nothing spent.
  int HintsSpent() { return kStartHints - driver.store().GetInt("Hints", kStartHints); }
  int LivesLost() { return kStartLives - driver.store().GetInt("Lives", kStartLives); }

  /// Taps other options or cells until one is refused.
  void TapWrongly() {
    // A tapped control may also do nothing, so a refusal is recognised by one more playing of the
    // "Wrong" sound. The loop stops there, as a further tap could cost a second life.
    const int refused = Refusals();
    for (ui::Pressable* other : Controls()) {
      if (Refusals() > refused) return;
      if (other != run().NextTarget() && driver.CanTap(other)) driver.Tap(other);
    }
    ASSERT_GT(Refusals(), refused);
  }
  /// Gives the right answer, however many taps it takes.
  void SolveQuestion() {
    while (run().is_open()) TapNextTarget(driver);
  }
  void RunOutOfTime() {
    // Cuts the time short instead of waiting for it.
    timer().SetTimeRemaining(0.05f);
    driver.Await("TimeOverPanel");
  }
  void PressHint() {
    driver.Tap("Hint");
    driver.Wait(2.2f);
  }
  void AwaitQuestionNumber(int number) {
    driver.Until([&] { return run().question_number() == number; }, "the next question");
  }

  Driver driver;

 private:
  int Refusals() { return driver.engine().audio().TimesPlayed("Wrong"); }
  std::vector<ui::Pressable*> Controls() {
    std::vector<ui::Pressable*> controls = driver.FindAll<ui::Pressable>();
    // Keeps only controls inside the question, so that TapWrongly cannot press Hint or other
    // buttons around it.
    std::erase_if(controls, [&](Node* node) { return !node->IsWithin(run()); });
    return controls;
  }
};

}  // namespace nook::puzzles
