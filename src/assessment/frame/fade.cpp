#include "assessment/frame/fade.h"

#include "engine/engine.h"

namespace nook::assessment {

Tween Fade(Node& node, float opacity, float seconds, Ease ease) {
  node.KillTweens();
  return node.FadeTo(opacity, seconds).Eased(ease);
}

Tween FadeInSoon(Node& node) {
  constexpr float kShortestDelay = 0.1f;
  constexpr float kLongestDelay = 0.3f;
  return Fade(node, 1).From(0).Delay(node.engine().random().Range(kShortestDelay, kLongestDelay));
}

}  // namespace nook::assessment
