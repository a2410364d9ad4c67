/*
 * Implements the switch, the row of choices and the slider, each of which holds its own value.
 * Touch handlers first store and show the new value through the public setter and then call the
 * owner's handler, so the owner finds the control up to date. The setters themselves stay silent,
 * which lets the owner set a value without hearing it back.
 */
#include "ui/controls.h"

#include "engine/base/lists.h"
#include "engine/engine.h"
#include "engine/graphics/canvas.h"

namespace nook::ui {
namespace {

constexpr Color kOffTrack = Color::Hex(0xCFC9EC);
constexpr Vec2 kSwitchSize{124, 72};
constexpr float kSwitchKnob = 56;
constexpr float kSliderKnobRadius = 34;
constexpr float kSliderThickness = 22;

}  // namespace

Toggle::Toggle(std::string text, bool on, std::function<void(bool)> on_changed)
    : Node(Layout::Row(kGap)) {
  SetMinHeight(kSmallestButton);
  Add<Label>({.width = kFill}, std::move(text), Left(OnPaper(kBody)));
  track_ = &Add<Box>({.width = kSwitchSize.x, .height = kSwitchSize.y}, kOffTrack, kRound);
  knob_ = &track_->Add<Box>({.width = kSwitchKnob, .height = kSwitchKnob}, kPaper, kRound);
  // Needs the track and the knob, so it follows both.
  SetOn(on);
  OnTap([this, on_changed = std::move(on_changed)] {
    PlaySound(kTapSound);
    SetOn(!on_);
    Call(on_changed, on_);
  });
}

void Toggle::SetOn(bool on) {
  on_ = on;
  track_->SetColor(on ? kAction : kOffTrack);
  // (124 - 72) / 2 = 26 to either side of the middle, which leaves the same gap of 8 at the end as
  // above and below the knob.
  const float travel = (kSwitchSize.x - kSwitchSize.y) / 2;
  knob_->KillTweens();
  const Tween slide = knob_->OffsetTo({on ? travel : -travel, 0}, 0.12f).Unscaled();
  // An unseen switch goes straight to its place, so it does not slide when its page appears.
  if (!IsVisible()) slide.Complete();
}

ToggleGroup::ToggleGroup(const std::vector<std::string>& choices, int chosen,
                         std::function<void(int)> on_changed)
    : Node(Layout::Row(16)) {
  for (int i = 0; i < Count(choices); ++i) {
    const auto choose = [this, i, on_changed] {
      // A tap on the choice that is already on neither recolours anything nor calls the handler.
      if (i == chosen_) return;
      Choose(i);
      Call(on_changed, i);
    };
    buttons_.push_back(&Add<Button>({.width = kFill, .height = 124}, choices[i], choose, kMist));
    buttons_.back()->label().SetFontSize(kNote.size);
  }
  Choose(chosen);
}

void ToggleGroup::Choose(int index) {
  chosen_ = index;
  for (int i = 0; i < Count(buttons_); ++i) buttons_[i]->SetFill(i == index ? kBrand : kMist);
}

Slider::Slider(float value, std::function<void(float)> on_changed) {
  SetSize(kFill, kSmallestButton);
  SetValue(value);
  const auto follow = [this, on_changed = std::move(on_changed)](const PointerEvent& event) {
    const float before = value_;
    // On a slider 568 wide the track starts at 34 and is 500 wide, so a touch at 284 gives 250 /
    // 500 = 0.5.
    SetValue((ToLocal(event.position).x - Track().x) / Track().width);
    // Compared after clamping, so dragging on beyond an end makes no further calls.
    if (value_ != before) Call(on_changed, value_);
  };
  pointer().on_press = follow;
  pointer().on_drag = follow;
  pointer().drag_threshold = 0;
  pointer().carried = false;
}

void Slider::SetValue(float value) {
  // Written so that a NaN, as from a track of no width, also becomes 0.
  value_ = value > 0 ? std::min(value, 1.0f) : 0;
  Redraw();
}

Rect Slider::Track() const {
  // Shorter by a knob radius at each end, so the knob stays inside the node at 0 and at 1.
  return Rect::Around(bounds().centre(), {size().x - 2 * kSliderKnobRadius, kSliderThickness});
}

void Slider::Draw(Canvas& canvas) const {
  Rect track = Track();
  canvas.FillRoundedRect(track, kRound, kOffTrack);
  track.width *= value_;
  canvas.FillRoundedRect(track, kRound, kBrand);
  const Vec2 knob{track.right(), track.centre().y};
  canvas.FillCircle(knob, kSliderKnobRadius, kBrand);
  canvas.FillCircle(knob, kSliderKnobRadius * 0.42f, kPaper);
}

}  // namespace nook::ui
