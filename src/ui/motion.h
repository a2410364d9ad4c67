#pragma once

#include <vector>

#include "engine/scene/node.h"

// The movements that all screens share.
namespace nook::ui {

/// Swells and comes back to scale 1.
Tween Pulse(Node& node, float peak = 1.06f, float seconds = 0.3f);
/// From scale 0, with a little overshoot.
Tween GrowIn(Node& node, float delay = 0, float seconds = 0.3f);
/// To scale 0, where it stays and takes no taps.
Tween ShrinkOut(Node& node, float delay = 0, float seconds = 0.3f);
/// From transparent and a little below.
Tween RiseIn(Node& node, float delay = 0, float seconds = 0.3f);
/// Each node `interval` seconds after the one before. The result ends when the last one has.
Tween GrowInTurn(const std::vector<Node*>& nodes, float interval = 0.05f, float seconds = 0.3f);
Tween ShrinkOutInTurn(const std::vector<Node*>& nodes, float interval = 0.05f,
                      float seconds = 0.3f);
/// A level button's entrance and exit: it twirls as it grows or shrinks, each at its own moment.
void SpinIn(Node& node);
void SpinOut(Node& node);

/// Slides of a panel that is as large as its parent, with a fade and the dialog sound.
struct TweenUtility {
  /// `from` and `to` are offsets upwards.
  static Tween TweenPanelUpDown(Node& panel, float from, float to, float duration, float fadeVal,
                                float fadeDuration, Action onCompleted = {});
  /// `from` and `to` are offsets to the right.
  static Tween TweenPanelLeftRight(Node& panel, float from, float to, float duration, float fadeVal,
                                   float fadeDuration, Action onCompleted = {});
};

/// A panel that fills its parent and eases in, on real time, whenever it is enabled.
class TweenContoller : public Node {
 public:
  explicit TweenContoller(Layout layout = {});

  void EaseIn();
  /// Takes no more taps and fades away, but stays active.
  void EaseOut();
  /// EaseOut(), and inactive `hideTime` later.
  void HidePanel();

  float hideTime = 0.5f;

 protected:
  void OnEnable() override { EaseIn(); }

 private:
  Tween easing_;
  Tween hiding_;
};

}  // namespace nook::ui
