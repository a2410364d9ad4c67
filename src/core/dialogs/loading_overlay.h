#pragma once

#include <string>

#include "ui/dialog.h"
#include "ui/meters.h"

namespace nook {

/// Covers the screen with a progress bar while an interstitial gets its turn. It is made hidden.
class LoadingOverlay : public ui::Scrim {
 public:
  explicit LoadingOverlay(int waiting_percent = 50);

  /// Shows the waiting percentage, after a moment the interstitial, then "100%" for
  /// `linger_seconds`; then it hides and runs `action`. It does nothing while it is already
  /// showing.
  void Show(float linger_seconds, Action action);
  /// The same, ending in that scene.
  void LeaveFor(std::string scene);

 private:
  void ShowProgress(int percent);

  int waiting_percent_;
  ui::ProgressBar* bar_ = nullptr;
  Label* percent_ = nullptr;
};

}  // namespace nook
