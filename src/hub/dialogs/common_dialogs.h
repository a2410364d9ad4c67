#pragma once

#include <string>

#include "hub/dialogs/dialog_manager.h"
#include "hub/hub.h"

namespace nook::hub {

/// Which buttons a confirmation has.
enum class ConfirmType { OK, OkAndCancel, VIDEO, VIDEO2 };

/// A message to agree to, and perhaps to decline.
class Confirm : public HubDialog {
 public:
  Confirm(std::string emoji, std::string message, ConfirmType type, Action ok, Action cancel);

  /// Shows an amount of gems under the message.
  void SetValue(int value);
};

/// The texts of these three are keys of the language table.
void ShowConfirm(Hub& hub, Action ok, const std::string& key);
void ShowConfirmOrCancel(Hub& hub, Action ok, Action cancel, const std::string& key);
void ShowVideoConfirm(Hub& hub, int value, const std::string& key, ConfirmType type);

/// Where a game stands, and the ways on from there. The back key takes none of them.
class Pause : public HubDialog {
 public:
  struct Actions {
    Action home{};
    Action restart{};
    Action resume{};
  };

  Pause(std::string caption, int figure, Actions actions);

 protected:
  void OnDestroy() override;
};

void ShowPause(Hub& hub, std::string caption, int figure, Pause::Actions actions);

/// An advertisement over the hub, for after a win; nothing when none is ready.
void ShowWinAds(Hub& hub);

/// The player's new level. Its award is paid by the OK button only.
class LevelUp : public HubDialog {
 public:
  LevelUp(Hub& hub, Action on_ok);
};

}  // namespace nook::hub
