/*
 * Builds a message pill that starts out transparent, and has each Show() run it through one fade
 * in, wait and fade out.
 */
#include "ui/toast.h"

#include "ui/look.h"

namespace nook::ui {

Toast::Toast()
    : Box(Color::Hex(0x120D3A, 0.96f), kButtonRadius, Layout::Stack({kMargin, 28})),
      label_(Add<Label>("", kNote)) {
  SetName("Toast");
  SetOutline(kGlass, 3);
  SetOverlay();
  SetAlign(Align::kBottom);
  SetMargin({2 * kMargin, 0, 2 * kMargin, 260});
  SetOpacity(0);
}

Tween Toast::Show(std::string text, float seconds) {
  constexpr float kFadeSeconds = 0.2f;
  label_.SetText(std::move(text));
  // The old sequence would otherwise fade out the new text too early.
  KillTweens();
  BringToFront();
  return NewSequence()
      .Append(FadeTo(1, kFadeSeconds))
      .Wait(seconds)
      .Append(FadeTo(0, kFadeSeconds))
      .Unscaled();
}

}  // namespace nook::ui
