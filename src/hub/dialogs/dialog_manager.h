#pragma once

#include <string>
#include <vector>

#include "ui/dialog.h"

namespace nook::hub {

/// A dialog of the hub's stack. It is made for one showing and is gone as soon as it closes.
class HubDialog : public ui::Dialog {
 public:
  using Dialog::Dialog;

  /// Each of these buttons closes the dialog and then runs its action.
  ui::Button& AddClosingButton(std::string text, Action action, Color fill = ui::kAction,
                               std::string icon = {});
  ui::IconButton& AddClosingIcon(std::string name, std::string icon, Action action);

  /// A glowing ring that goes from one of `stops` to the next every four seconds.
  void PlayTips(std::vector<Node*> stops);

 protected:
  /// A captioned figure on a misty plate; gives the figure.
  static Label& AddFigure(Node& parent, std::string caption, std::string figure);

 private:
  Action ClosingBefore(Action action);
  Step VisitInTurn(std::vector<Node*> stops);
};

/// The stack of the hub's open dialogs, each over a mask of its own.
class DialogManager : public Node {
 public:
  enum class BackKey { kCloses, kIgnored };

  /// Makes a dialog and opens it over the others.
  template <class Dialog, class... Args>
  Dialog& show(BackKey back_key, Args&&... args) {
    auto& dialog = Add<Dialog>(std::forward<Args>(args)...);
    PopIn(dialog, back_key);
    return dialog;
  }
  /// Closes the top dialog and then runs `then`; does neither when none is open.
  void Close(Action then = {});
  bool IsShow() const { return !children().empty(); }

  /// Opens the store where hints, and so gems, are to be had.
  void DisplayStore();
  Action on_store_closed;

 private:
  static void PopIn(HubDialog& dialog, BackKey back_key);
};

}  // namespace nook::hub
