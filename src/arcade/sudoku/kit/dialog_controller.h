#pragma once

#include <map>

#include "ui/dialog.h"

namespace nook::arcade::sudoku {

enum class DialogType { Quit, Pause, Settings, YesNo, Ok, Win, Rate };

/// What showing a dialog does to the one that is already there.
enum class DialogShow {
  DONT_SHOW_IF_OTHERS_SHOWING,
  REPLACE_CURRENT,
  STACK,          ///< Hides it until the new one has closed.
  SHOW_PREVIOUS,  ///< For a dialog that is on the stack already.
  OVER_CURRENT,
};

/// A dialog of the stack. It is made for one showing.
class Dialog : public ui::Dialog {
 public:
  explicit Dialog(DialogType type);

  DialogType dialogType() const { return type_; }
  bool IsShowing() const { return active() && is_open(); }

  void Show();
  /// Out of sight, but still on the stack.
  void Hide() { SetActive(false); }
  /// Does nothing unless it is showing. A button that closes the dialog must call this one.
  void Dismiss();

  /// Whether the back key closes it.
  bool enableEscape = true;

  Signal<> onDialogOpened;
  Signal<> onDialogClosed;
  /// Runs when it has left the screen.
  Action onDialogCompleteClosed;

 private:
  DialogType type_;
};

/// The stack of the sudoku's dialogs, of which the top one is current.
class DialogController : public Node {
 public:
  using Builder = std::function<void(Dialog&)>;

  DialogController() { SetSize(kFill, kFill); }

  /// Says how a dialog of that type is filled in.
  void SetTemplate(DialogType type, Builder build) { templates_[type] = std::move(build); }
  /// A new dialog that is not shown yet.
  Dialog& GetDialog(DialogType type);

  void ShowDialog(DialogType type, DialogShow option = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  void ShowDialog(Dialog& dialog, DialogShow option);
  void ShowYesNoDialog(std::string title, std::string content, Action on_yes, Action on_no,
                       DialogShow option = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);

  void CloseCurrentDialog();
  void CloseDialog(DialogType type);
  bool IsDialogShowing() const { return !dialogs_.empty(); }
  bool IsDialogShowing(DialogType type) const;

  Signal<> onDialogsOpened;
  /// The last dialog has closed.
  Signal<> onDialogsClosed;

 private:
  void OnClosed(Dialog& dialog);

  std::map<DialogType, Builder> templates_;
  std::vector<Dialog*> dialogs_;
};

}  // namespace nook::arcade::sudoku
