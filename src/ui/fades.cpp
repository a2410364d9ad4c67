/*
 * Starts opacity tweens, either at once or after a random wait.
 */
#include "ui/fades.h"

#include "engine/engine.h"

namespace nook::ui {

Tween Fade(Node& node, float opacity, float seconds, Ease ease) {
  // Otherwise an older fade could still be pulling the opacity towards another value.
  node.KillTweens();
  return node.FadeTo(opacity, seconds).Eased(ease);
}

void FadeInSoon(Node& node, float seconds) {
  constexpr float kShortestDelay = 0.1f;
  constexpr float kLongestDelay = 0.3f;
  const float delay = node.engine().random().Range(kShortestDelay, kLongestDelay);
  node.FadeTo(1, seconds).From(0).Eased(Ease::kInBounce).Delay(delay);
}

}  // namespace nook::ui
