/*
 * Makes a large button that runs its action as soon as it is pressed.
 */
#include "assessment/frame/tap_pad.h"

namespace nook::assessment {
namespace {

constexpr float kHeight = 400;
constexpr float kIconSide = 110;
constexpr float kFontSize = 88;

}  // namespace

TapPad::TapPad(std::string text, Action action)
    : Button(std::move(text), nullptr, ui::kHint, "touch_app") {
  SetHeight(kHeight);
  SetRadius(ui::kCardRadius);
  SetSound("");
  SetShown(false);
  icon().SetSide(kIconSide);
  label().SetFontSize(kFontSize);
  // The old handler is captured before it is replaced and still runs first, so the button keeps
  // its own response to a press.
  pointer().on_press = [sink = pointer().on_press, action](const PointerEvent& event) {
    sink(event);
    action();
  };
}

}  // namespace nook::assessment
