/*
 * Moves an answer by its verdict, with a shake for kWrong and a swell for the others except kNone,
 * and shrinks it away after an optional delay.
 */
#include "ui/answer_motion.h"

#include <algorithm>

#include "ui/motion.h"

namespace nook::ui {
namespace {

constexpr float kSwellShare = 0.2f;
constexpr float kMostGrowth = 40;
constexpr float kShakeSeconds = 1.5f;

Step ShrinkAfter(Node& answer, float delay, float seconds) {
  if (delay > 0) co_await Wait(delay);
  // A shake or swell still running would work against the shrinking.
  answer.KillTweens();
  ShrinkOut(answer, 0, seconds);
}

}  // namespace

Tween Swell(Node& answer) {
  // The answer grows by a fifth of its width but by 40 at most: a width of 100 gains 20, and a
  // width of 400 gains 40, a share of 0.1.
  const float share = std::min(kSwellShare, kMostGrowth / std::max(1.0f, answer.size().x));
  return Pulse(answer, 1 + share, kSwellSeconds).Eased(Ease::kOutBack);
}

void MoveAnswer(Node& answer, Verdict verdict) {
  if (verdict == Verdict::kWrong) {
    answer.Shake(kShakeSeconds);
  } else if (verdict != Verdict::kNone) {
    Swell(answer);
  }
}

void ShrinkAnswer(Node& answer, float delay, float seconds) {
  answer.Run(ShrinkAfter(answer, delay, seconds));
}

}  // namespace nook::ui
