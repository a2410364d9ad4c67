/*
 * Moves a panel through its four states and keeps its activity, input and listeners in step with
 * them. Show and Hide set the animated state, start a fade, and set the resting state when it
 * completes, before they run the caller's callback. A panel is active in every state but Hide, so
 * Showing holds during both fades.
 */
#include "arcade/shared/show_hidable.h"

#include <stdexcept>

namespace nook::arcade {
namespace {

/// A panel fades in from here, because what cannot be seen at all blocks no taps.
constexpr float kFaintest = 0.05f;

}  // namespace

ShowHidable::ShowHidable() {
  SetSize(kFill, kFill);
  SetActive(false);
}

void ShowHidable::Show(bool animate, Action completed) {
  if (Showing()) throw std::logic_error("the panel is showing already");
  SetOpacity(kFaintest);
  SetState(ShowState::ShowAnimation);
  Fade(1, animate, [this, completed = std::move(completed)] {
    // The state is settled first, so `completed` may call Hide, as the scene change does.
    SetState(ShowState::Show);
    Call(completed);
  });
}

void ShowHidable::Hide(bool animate, Action completed) {
  if (!Showing()) throw std::logic_error("the panel is not showing");
  SetState(ShowState::HideAnimation);
  Fade(0, animate, [this, completed = std::move(completed)] {
    SetState(ShowState::Hide);
    Call(completed);
  });
}

void ShowHidable::Exit() {
  if (Showing() && state_ != ShowState::HideAnimation) Hide();
}

void ShowHidable::AddDependObject(Node& node) {
  // The signal reports later changes, so the node is first matched to the present state.
  node.SetActive(Showing());
  node.Listen(ShowStateChanged, [&node](bool showing) { node.SetActive(showing); });
}

void ShowHidable::SetState(ShowState state) {
  state_ = state;
  SetInteractable(state != ShowState::HideAnimation);
  const bool showing = state != ShowState::Hide;
  // Steps between two visible states end here: a full round of showing and hiding emits true once
  // and false once.
  if (showing == Showing()) return;
  SetActive(showing);
  ShowStateChanged.Emit(showing);
}

void ShowHidable::Fade(float opacity, bool animate, Action then) {
  fading_.Kill();
  fading_ = FadeTo(opacity, seconds_).Unscaled().OnComplete(std::move(then));
  // Completing the fade can run `then`, which may start another fade and reassign fading_, so a
  // copy is completed.
  if (!animate) Tween(fading_).Complete();
}

DialogPanel::DialogPanel(std::string emoji, std::string title, std::string message)
    : dialog_(Add<ui::Dialog>(std::move(emoji), std::move(title), std::move(message))) {}

ui::Button& DialogPanel::AddButton(std::string text, Action action, Color fill) {
  return dialog_.buttons().Add<ui::Button>({.width = kFill}, std::move(text), std::move(action),
                                           fill);
}

}  // namespace nook::arcade
