#pragma once

#include "hub/dialogs/dialog_manager.h"
#include "hub/hub.h"

namespace nook::hub {

class G3BoardManager;

/// A CONNECT level is won. Gems and experience are paid only for a new highest level.
class G3WinDialog : public HubDialog {
 public:
  /// Stores what a win earns, at the winning move: the records, the end of the saved game, and for
  /// a new highest level its award. Says whether there was an award, for the dialog to show.
  static bool RecordWin(Hub& hub, const LevelModel& level);

  G3WinDialog(Hub& hub, G3BoardManager& screen, const LevelModel& level, bool is_show_award);

 private:
  void OnStart() override;
  /// False, and the dialog stays, when the next level cannot be played.
  bool OnClickNext();
  void OnClickAgain();
  void OnClickHome();

  Hub& hub_;
  G3BoardManager& screen_;
  const LevelModel& level_;
  bool is_show_award_;
};

}  // namespace nook::hub
