/*
 * Plays a how-to-play example in an endless loop. Each round awaits the subclass's Play(), hides
 * the hand, leaves the result in view and then clears the stage. The helpers that bring pieces in
 * also queue how they leave in on_reset_, which ResetTut() runs before it destroys the stage's
 * children.
 */
#include "core/hud/demo.h"

#include "core/hud/option_row.h"
#include "engine/base/lists.h"
#include "engine/engine.h"
#include "ui/motion.h"
#include "ui/surfaces.h"

namespace nook {
namespace {

constexpr float kCaptionHeight = 132;
constexpr float kCaptionSeconds = 0.3f;
constexpr float kGlanceSeconds = 0.8f;
constexpr float kSecondsPerLetter = 0.045f;
constexpr float kHandFadeSeconds = 0.2f;
constexpr float kHandMoveSeconds = 0.55f;
constexpr float kPressSeconds = 0.6f;
constexpr float kPressedScale = 0.95f;
constexpr float kHandPressedScale = 0.85f;
constexpr float kFirstTileDelay = 0.2f;
constexpr float kTileInterval = 0.1f;
constexpr float kLeaveSeconds = 1;
constexpr float kAdmireSeconds = 2;
constexpr float kClearSeconds = 0.4f;
constexpr Vec2 kFolded{1, 0};
/// The fingertip lands low and to the right, so that what it taps can still be read.
constexpr Vec2 kTouchPoint{0.68f, 0.66f};

}  // namespace

Demo::Demo(std::vector<std::string> helpText)
    : Node(Layout::Column(ui::kGap)),
      help_text_(std::move(helpText)),
      stage_(Add<ui::Tray>({.height = kFill}, Layout::Stack(ui::kWideGap))
                 .AddColumn(ui::kGap, {.width = kFill, .height = kFill})),
      text_bg_(Add<Box>({.name = "TextBg", .height = kCaptionHeight}, ui::kShade, ui::kButtonRadius,
                        Layout::Stack({ui::kGap, 0}))),
      info_text_(text_bg_.Add<Label>({.width = kFill, .height = kFill}, "",
                                     ui::kBody.WithColor(ui::kHint))),
      hand_(Add<ui::Finger>({.at = Vec2{}})) {
  SetName("Demo");
  SetBlocksTaps(false);
  text_bg_.SetScale(kFolded);
  hand_.SetOpacity(0);
}

void Demo::OnStart() { Run(Loop()); }

Step Demo::Loop() {
  while (true) {
    // Each round starts with the hand at the stage's lower right corner, from where it moves to
    // its first target.
    hand_.SetPosition(stage_.size());
    co_await Play();
    ShowHideHand(false);
    co_await Wait(kAdmireSeconds);
    co_await ResetTut();
  }
}

Step Demo::ResetTut() {
  HideText();
  if (!on_reset_.empty()) {
    // The list is emptied before the actions run, so nothing from this round is left for the next.
    for (const Action& leave : std::exchange(on_reset_, {})) leave();
    // The nodes must live on until their leaving animations have had time to play; they are
    // destroyed further down.
    co_await Wait(kLeaveSeconds);
  }
  co_await stage_.FadeTo(0, kClearSeconds);
  stage_.DestroyChildren();
  // This fade is not awaited: the next round starts building while the stage comes back.
  stage_.FadeTo(1, kClearSeconds);
}

Step Demo::ShowText(int index) {
  // The caption is folded flat before its text changes, so the change itself is not seen.
  co_await text_bg_.ScaleTo(kFolded, kCaptionSeconds).Eased(Ease::kInBack);
  info_text_.SetText(Tr(help_text_.at(index)));
  text_bg_.ScaleTo(1, kCaptionSeconds).Eased(Ease::kOutBack);
  // The reading time grows with the length of the key: 20 bytes give 0.8 + 20 * 0.045 = 1.7
  // seconds.
  co_await Wait(kGlanceSeconds + kSecondsPerLetter * static_cast<float>(help_text_[index].size()));
}

void Demo::HideText() {
  text_bg_.ScaleTo(kFolded, kCaptionSeconds).Eased(Ease::kInBack);
  info_text_.SetText("");
}

void Demo::ShowHideHand(bool isShow) { hand_.FadeTo(isShow ? 1 : 0, kHandFadeSeconds); }

Step Demo::TapHand(const Node& target) {
  ShowHideHand(true);
  // The hand is a child of the demo and not of the stage, so the target's point goes through world
  // space into the demo's own.
  const Vec2 point = ToLocal(target.ToWorld(target.size() * kTouchPoint));
  co_await hand_.MoveTo(point, kHandMoveSeconds).Eased(Ease::kInOutQuad);
  // The pulse is not awaited, so a caller can let the target give way at the same moment.
  // TapHandAndLift() waits out its length.
  ui::Pulse(hand_, kHandPressedScale, kPressSeconds);
}

Step Demo::TapHandAndLift(const Node& target) {
  co_await TapHand(target);
  co_await Wait(kPressSeconds);
}

void Demo::Press(Node& node) { ui::Pulse(node, kPressedScale, kPressSeconds); }

void Demo::GrowTiles(std::vector<Node*> tiles) {
  const auto delay = [](int k) { return kFirstTileDelay + kTileInterval * static_cast<float>(k); };
  // The third tile, with k = 2, starts after 0.2 + 2 * 0.1 = 0.4 seconds.
  for (int k = 0; k < Count(tiles); ++k) ui::GrowIn(*tiles[k], delay(k));
  // The list moves into the action only after the loop above has used it. The nodes themselves
  // must stay alive until ResetTut() runs the action.
  on_reset_.emplace_back([tiles = std::move(tiles), delay] {
    for (int k = 0; k < Count(tiles); ++k) ui::ShrinkOut(*tiles[k], delay(k));
  });
}

void Demo::GrowOptions(const OptionRow& options) {
  // Options that are not revealed yet have to be made opaque, as growing alone would not show
  // them.
  for (Node* option : options.options()) option->SetOpacity(1);
  GrowTiles(options.options());
}

void Demo::FadeOptions(OptionRow& options) {
  options.Reveal();
  // The row is held by reference, so Play() must not destroy it before the round is over.
  on_reset_.emplace_back([&options] { options.Dismiss(); });
}

}  // namespace nook
