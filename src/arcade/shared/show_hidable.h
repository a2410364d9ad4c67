#pragma once

#include "ui/dialog.h"

namespace nook::arcade {

enum class ShowState { ShowAnimation, Show, HideAnimation, Hide };

/// A panel as large as its parent that fades in and out, and takes no taps while it leaves. It is
/// made hidden. Showing one that is showing, or hiding one that is not, throws a std::logic_error.
class ShowHidable : public Node {
 public:
  static constexpr float kUsualSeconds = 0.25f;

  ShowHidable();

  bool Showing() const { return active(); }
  ShowState CurrentShowState() const { return state_; }

  void Show(bool animate = true, Action completed = {});
  void Hide(bool animate = true, Action completed = {});
  /// For close controls: hides it, unless it is leaving already.
  void Exit();

  /// Switches `node` on and off with this panel, for as long as it exists.
  void AddDependObject(Node& node);

  /// With whether it is now showing.
  Signal<bool> ShowStateChanged;

 protected:
  void SetAnimationSeconds(float seconds) { seconds_ = seconds; }

 private:
  void SetState(ShowState state);
  void Fade(float opacity, bool animate, Action then);

  ShowState state_ = ShowState::Hide;
  float seconds_ = kUsualSeconds;
  Tween fading_;
};

/// A panel that consists of one dialog.
class DialogPanel : public ShowHidable {
 public:
  DialogPanel(std::string emoji, std::string title, std::string message);

 protected:
  ui::Dialog& dialog() const { return dialog_; }
  /// A button at the foot of the dialog, which closes nothing by itself.
  ui::Button& AddButton(std::string text, Action action, Color fill = ui::kAction);
  void OnEnable() override { dialog_.Open(); }

 private:
  ui::Dialog& dialog_;
};

}  // namespace nook::arcade
