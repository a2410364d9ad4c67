#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/shapes.h"

namespace nook::ui {

/// A short message on a dark pill that takes no touches. It is hidden until it is shown.
class Toast : public Box {
 public:
  static constexpr float kShortSeconds = 2;

  Toast();

  /// Replaces whatever it shows. The result ends when it has faded again.
  Tween Show(std::string text, float seconds = kShortSeconds);

 private:
  Label& label_;
};

/// The toast that lies over every scene.
class ToastMessage : public Toast, public Singleton<ToastMessage> {
 public:
  /// Call it on the main thread, which is the one that draws.
  static void ShowToastOnUiThread(std::string text) { Instance().Show(std::move(text)); }
};

}  // namespace nook::ui
