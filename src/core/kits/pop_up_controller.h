#pragma once

#include <string>

#include "core/kits/count_down_controller.h"
#include "ui/dialog.h"

namespace nook {

/// The instruction card: a title, a text and an OK button that can start the countdown.
///
///   auto& count_down = Add<CountDownController>();
///   count_down.RegisteredEvent([this] { StartGame(); }, true);
///   auto& instruction = Add<PopUPController>(&count_down);
///   instruction.SetWayOut(GameCreatorController::OnMainMenuButtonClicked);
///   instruction.ShowPopUp(title, level.instructionMessage);
class PopUPController : public ui::Dialog {
 public:
  /// OK starts `count_down`, if there is one.
  explicit PopUPController(CountDownController* count_down = nullptr);

  /// It can be shown again after it was closed.
  void ShowPopUp(std::string title, std::string description);
  /// Runs on OK, before the countdown starts.
  void RegisterdClosePopUp(Action action) { on_close_ = std::move(action); }
  /// Adds a button that leaves the game; the back key presses it too.
  void SetWayOut(Action action);
  /// Acts once for each showing.
  void OnOKBtnClicked();

 private:
  Handle<CountDownController> count_down_;
  Action on_close_;
};

}  // namespace nook
