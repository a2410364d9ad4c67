/*
 * Ends the node's running tweens before fading it, so no older fade pulls against the new one.
 */
#include "assessment/frame/fade.h"

namespace nook::assessment {

Tween Fade(Node& node, float opacity, float seconds, Ease ease) {
  node.KillTweens();
  return node.FadeTo(opacity, seconds).Eased(ease);
}

}  // namespace nook::assessment
