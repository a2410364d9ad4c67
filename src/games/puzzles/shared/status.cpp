/*
 * Shows the verdict on a question and counts the lives of a run. A verdict is brought in by Fill
 * and taken away by the step that waits, while the lives are a counter that also picks the shield
 * to change.
 */
#include "games/puzzles/shared/status.h"

#include "engine/engine.h"
#include "ui/motion.h"

namespace nook::puzzles {
namespace {

constexpr float kStatusSide = 120;
constexpr float kFillSeconds = 0.3f;
constexpr float kHoldSeconds = 1;
constexpr float kShieldSide = 60;
constexpr float kShieldGap = 12;
constexpr float kLossPulse = 1.5f;

}  // namespace

QuestionStatus::QuestionStatus() : Mark(kStatusSide) { SetName("QuestionStatus"); }

void QuestionStatus::Fill(bool right) {
  Show(right);
  // Stops earlier animations, which would compete with the new one for the mark.
  KillTweens();
  ui::GrowIn(*this, 0, kFillSeconds);
}

Step QuestionStatus::UnFillQuestionStatusImage(float pause) {
  co_await Wait(kHoldSeconds);
  Hide();
  co_await Wait(pause);
}

OwnLives::OwnLives() : Node(Layout::Row(kShieldGap)) {
  SetName("OwnLives");
  Add<Label>({.margin = {0, 0, kShieldGap, 0}}, Tr("Chances"),
             ui::kCaption.WithColor(ui::kSoftWhite));
  for (int i = 0; i < kLives; ++i) shields_.push_back(&Add<Icon>("shield", kShieldSide, ui::kHint));
}

void OwnLives::LoseOne() {
  if (lives_ == 0) return;
  // Decrementing first gives the index of the last shield still held: with 3 lives left it is
  // shield 2.
  Icon& shield = *shields_[--lives_];
  shield.SetIcon("remove_moderator");
  shield.SetColor(ui::kGlass);
  ui::Pulse(shield, kLossPulse);
}

}  // namespace nook::puzzles
