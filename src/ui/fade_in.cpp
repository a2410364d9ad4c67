/*
 * Starts a node at no opacity and brings it to full after a random wait of 0.1 to 0.3 seconds.
 */
#include "ui/fade_in.h"

#include "engine/engine.h"

namespace nook::ui {

void FadeInSoon(Node& node, float seconds) {
  constexpr float kShortestDelay = 0.1f;
  constexpr float kLongestDelay = 0.3f;
  const float delay = node.engine().random().Range(kShortestDelay, kLongestDelay);
  node.FadeTo(1, seconds).From(0).Eased(Ease::kInBounce).Delay(delay);
}

}  // namespace nook::ui
