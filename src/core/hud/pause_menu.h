#pragma once

#include <string>

#include "core/dialogs/loading_overlay.h"
#include "ui/dialog.h"

namespace nook {

/// The HUD's pause menu: the two volumes, and the buttons "Home", "Restart" and "Resume". A run
/// that is left from here records no score.
class PauseMenu : public Node {
 public:
  PauseMenu();

  /// Game time stops once the menu is in.
  void DisplayMenu();
  /// Does nothing unless the menu is open.
  void OnResumeButtonClicked();

 private:
  void Dismiss();
  void LeaveFor(const std::string& scene);

  ui::Dialog& menu_;
  LoadingOverlay& loading_;
  Task stopping_;
};

}  // namespace nook
