/*
 * Builds the shared movements as tweens: for one node, for a list of nodes in turn, and for whole
 * panels. The list versions hand a single-node function to InTurn, and both panel slides go
 * through Slide. TweenContoller keeps one handle for its running movement and another for its
 * pending deactivation, so that a later call can stop what an earlier one began.
 */
#include "ui/motion.h"

#include "engine/engine.h"

namespace nook::ui {
namespace {

constexpr Vec2 kRise{0, 48};
constexpr float kEaseSeconds = 0.3f;
constexpr float kSpinSeconds = 0.5f;

float SpinDelay(Node& node) { return node.engine().random().Range(0.1f, 0.3f); }

float EitherWay(Node& node, float degrees) {
  return node.engine().random().Chance(0.5f) ? degrees : -degrees;
}

// Makes all the tweens at once and staggers them by delay alone: at an interval of 0.05, three
// nodes wait 0, 0.05 and 0.1 seconds. They run equally long, so the last one made also ends last.
// An empty list gives a default Tween.
Tween InTurn(const std::vector<Node*>& nodes, float interval, float seconds,
             Tween (*move)(Node&, float, float)) {
  Tween last;
  float delay = 0;
  for (Node* node : nodes) {
    last = move(*node, delay, seconds);
    delay += interval;
  }
  return last;
}

Tween Slide(Node& panel, Vec2 from, Vec2 to, float duration, float opacity, float fade_duration,
            Action on_completed) {
  PlaySound("DialogAppear");
  // The fade is a tween of its own beside the slide. `on_completed` hangs on the slide, so a
  // longer fade is still running when it is called.
  panel.FadeTo(opacity, fade_duration);
  return panel.OffsetTo(to, duration).From(from).OnComplete(std::move(on_completed));
}

}  // namespace

Tween Pulse(Node& node, float peak, float seconds) {
  // Each loop is one way, up and then back, so each gets half of the time.
  return node.ScaleTo(peak, seconds / 2).From(1).Loops(2, Loop::kYoyo);
}

Tween GrowIn(Node& node, float delay, float seconds) {
  return node.ScaleTo(1, seconds).From(0).Eased(Ease::kOutBack).Delay(delay);
}

Tween ShrinkOut(Node& node, float delay, float seconds) {
  return node.ScaleTo(0, seconds).Eased(Ease::kInBack).Delay(delay);
}

Tween RiseIn(Node& node, float delay, float seconds) {
  return node.NewSequence()
      .Append(node.FadeTo(1, seconds).From(0))
      .Join(node.OffsetTo({}, seconds).From(kRise))
      .Delay(delay);
}

void SpinIn(Node& node) {
  // SpinIn and SpinOut drive the same scale and rotation, so whatever still runs is stopped first.
  // Only the scaling is delayed; the turn has no delay.
  node.KillTweens();
  node.ScaleTo(1, kSpinSeconds).From(0).Eased(Ease::kOutCirc).Delay(SpinDelay(node));
  node.RotateTo(0, kSpinSeconds).From(EitherWay(node, 180)).Eased(Ease::kOutExpo);
}

void SpinOut(Node& node) {
  node.KillTweens();
  node.ScaleTo(0, kSpinSeconds).Eased(Ease::kInBack).Delay(SpinDelay(node));
  node.RotateTo(EitherWay(node, 90), kSpinSeconds).Eased(Ease::kInExpo);
}

Tween GrowInTurn(const std::vector<Node*>& nodes, float interval, float seconds) {
  return InTurn(nodes, interval, seconds, GrowIn);
}

Tween ShrinkOutInTurn(const std::vector<Node*>& nodes, float interval, float seconds) {
  return InTurn(nodes, interval, seconds, ShrinkOut);
}

Tween TweenUtility::TweenPanelUpDown(Node& panel, float from, float to, float duration,
                                     float fadeVal, float fadeDuration, Action onCompleted) {
  // Offsets count downwards, hence the signs: a `from` of 200 upwards becomes a y of -200.
  return Slide(panel, {0, -from}, {0, -to}, duration, fadeVal, fadeDuration,
               std::move(onCompleted));
}

Tween TweenUtility::TweenPanelLeftRight(Node& panel, float from, float to, float duration,
                                        float fadeVal, float fadeDuration, Action onCompleted) {
  return Slide(panel, {from, 0}, {to, 0}, duration, fadeVal, fadeDuration, std::move(onCompleted));
}

TweenContoller::TweenContoller(Layout layout) : Node(layout) { SetSize(kFill, kFill); }

void TweenContoller::EaseIn() {
  // A panel shown again within `hideTime` of HidePanel() would otherwise be switched off by the
  // timer still waiting.
  hiding_.Kill();
  easing_.Kill();
  SetInteractable(true);
  easing_ = RiseIn(*this, 0, kEaseSeconds).Unscaled();
}

void TweenContoller::EaseOut() {
  easing_.Kill();
  SetInteractable(false);
  easing_ = NewSequence()
                .Append(FadeTo(0, kEaseSeconds))
                .Join(OffsetTo(kRise, kEaseSeconds).Eased(Ease::kInQuad))
                .Unscaled();
}

void TweenContoller::HidePanel() {
  EaseOut();
  hiding_.Kill();
  // By default this comes 0.2 seconds after the 0.3 second fade ends; a `hideTime` below 0.3 would
  // cut the fade short.
  hiding_ = AfterReal(hideTime, [this] { SetActive(false); });
}

}  // namespace nook::ui
