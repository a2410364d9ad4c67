#pragma once

#include "hub/dialogs/dialog_manager.h"
#include "hub/hub.h"

namespace nook::hub {

class G3BoardManager;

/// A CONNECT level is won. Gems and experience are paid only for a new highest level.
class G3WinDialog : public HubDialog {
 public:
  struct Award {
    bool is_shown = false;
    /// The experience brought a new player level, whose dialog opens over this one.
    bool is_level_up = false;
  };

  /// Stores what a win earns, at the winning move: the records, the end of the saved game, and for
  /// a new highest level its award, for the dialog to show.
  static Award RecordWin(Hub& hub, const LevelModel& level);

  G3WinDialog(Hub& hub, G3BoardManager& screen, const LevelModel& level, Award award);

 private:
  void OnStart() override;
  /// False, and the dialog stays, when the next level cannot be played.
  bool OnClickNext();
  void OnClickAgain();
  void OnClickHome();

  Hub& hub_;
  G3BoardManager& screen_;
  const LevelModel& level_;
  Award award_;
};

}  // namespace nook::hub
