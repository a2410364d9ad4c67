/*
 * Makes gem texts and small endless motions: a throb, a guiding finger and a wobbling video icon.
 * Both guides of GuideFinger go through ShowAt, which kills the motion before and brings the
 * finger to its start. VideoTimer likewise ends a wobble before it may begin another, so loops
 * never pile up.
 */
#include "hub/widgets/flourishes.h"

#include "hub/widgets/overlay_number.h"

namespace nook::hub {
namespace {

constexpr float kBobDistance = 18;
constexpr float kBobSeconds = 0.5f;

struct Turn {
  float degrees;
  float seconds;
};
// Ends at 0 degrees, so the next round starts upright without a jump. The turns take 0.7 s and
// follow a swell of 2 s, which makes a round of 2.7 s.
constexpr Turn kWobble[] = {{20, 0.2f}, {-20, 0.2f}, {10, 0.1f}, {-10, 0.1f}, {0, 0.1f}};

}  // namespace

std::string GemsText(int amount) { return std::string(kGemEmoji) + " " + GroupDigits(amount); }

std::string GemsGainText(int amount) { return std::string(kGemEmoji) + " +" + GroupDigits(amount); }

Tween Throb(Node& node, float peak, float seconds) {
  return node.ScaleTo(peak, seconds).From(1).Eased(Ease::kLinear).Loops(kForever, Loop::kYoyo);
}

GuideFinger::GuideFinger() {
  SetName("Finger");
  SetActive(false);
}

void GuideFinger::PointAt(Vec2 point, float rise_seconds) {
  // Has to come first, since its KillTweens is there to end the old motion and not the sequence
  // begun below.
  ShowAt(point);
  NewSequence()
      .Append(MoveTo(point + Vec2{0, kBobDistance}, kBobSeconds))
      .Append(MoveTo(point, rise_seconds))
      .Loops(kForever);
}

void GuideFinger::Trace(Vec2 start, const std::vector<Stroke>& strokes, float rest_seconds) {
  ShowAt(start);
  const Sequence route = NewSequence();
  for (const Stroke& stroke : strokes) route.Append(MoveTo(stroke.to, stroke.seconds));
  route.Wait(rest_seconds).Loops(kForever);
}

void GuideFinger::Stop() {
  KillTweens();
  SetActive(false);
}

void GuideFinger::ShowAt(Vec2 point) {
  KillTweens();
  SetActive(true);
  BringToFront();
  SetPosition(point);
}

VideoTimer::VideoTimer()
    : Node(Layout::Column()),
      icon_(Add<Icon>({.align = Align::kCentre}, "smart_display", 64, ui::kHint)),
      timer_(Add<Label>("", ui::kCaption.OneLine())) {
  SetActive(false);
}

void VideoTimer::OnRefreshAdsTimer(const std::string& timer, bool is_watch) {
  SetActive(true);
  timer_.SetText(timer);
  StopAdsTipsAni();
  if (is_watch) PlayAdsTipAni();
}

void VideoTimer::StopAdsTipsAni() {
  // A killed tween leaves the icon as it was at that moment, so scale and rotation are put back by
  // hand.
  icon_.KillTweens();
  icon_.SetScale(1);
  icon_.SetRotation(0);
}

void VideoTimer::PlayAdsTipAni() {
  const Sequence wobble = icon_.NewSequence();
  wobble.Append(icon_.ScaleTo(1.2f, 1).Eased(Ease::kLinear).Loops(2, Loop::kYoyo));
  for (const Turn& turn : kWobble) {
    wobble.Append(icon_.RotateTo(turn.degrees, turn.seconds).Eased(Ease::kLinear));
  }
  wobble.Loops(kForever);
}

}  // namespace nook::hub
