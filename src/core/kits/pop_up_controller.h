#pragma once

#include <string>

#include "core/kits/count_down_controller.h"
#include "ui/page.h"

namespace nook {

/// A word game's instruction: a card, and a button that can start the countdown. It lies over the
/// game's still empty page, whose top bar stays in reach.
///
///   auto& count_down = Add<CountDownController>();
///   count_down.RegisteredEvent([this] { StartGame(); }, true);
///   auto& instruction = Add<PopUPController>(&count_down);
///   instruction.ShowPopUp(title, level.instructionMessage);
class PopUPController : public ui::Page {
 public:
  /// The button starts `count_down`, if there is one.
  explicit PopUPController(CountDownController* count_down = nullptr);

  /// `tint` picks the pastel behind it, as for a Badge.
  void SetPicture(std::string emoji, int tint);
  /// It can be shown again after it was closed.
  void ShowPopUp(std::string title, const std::string& description);
  /// Runs when the button is pressed, before the countdown starts.
  void RegisterdClosePopUp(Action action) { on_close_ = std::move(action); }
  /// Acts once for each showing.
  void OnOKBtnClicked();

 private:
  Handle<CountDownController> count_down_;
  Node& card_room_;
  std::string emoji_;
  int tint_ = 0;
  Action on_close_;
};

}  // namespace nook
