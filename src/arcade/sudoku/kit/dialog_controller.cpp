/*
 * Keeps the open dialogs as a stack whose last entry is the one on top. Opening with STACK hides
 * the one below, and a dismissal reaches OnClosed, which drops the dialog and shows the new last
 * entry again. With A under B, closing B brings A back, and closing A empties the stack and emits
 * onDialogsClosed.
 */
#include "arcade/sudoku/kit/dialog_controller.h"

namespace nook::arcade::sudoku {

Dialog::Dialog(DialogType type) : type_(type) {
  DestroyWhenClosed();
  OnBack([this] {
    if (enableEscape) Dismiss();
  });
}

void Dialog::Show() {
  SetActive(true);
  Open();
  onDialogOpened.Emit();
}

void Dialog::Dismiss() {
  if (!IsShowing()) return;
  Close(onDialogCompleteClosed);
  onDialogClosed.Emit();
}

Dialog& DialogController::GetDialog(DialogType type) {
  auto& dialog = Add<Dialog>(type);
  Call(templates_[type], dialog);
  return dialog;
}

void DialogController::ShowDialog(DialogType type, DialogShow option) {
  ShowDialog(GetDialog(type), option);
}

void DialogController::ShowDialog(Dialog& dialog, DialogShow option) {
  if (IsDialogShowing() && option == DialogShow::DONT_SHOW_IF_OTHERS_SHOWING) {
    // A dialog from GetDialog is already in the tree, so one that is refused must be destroyed,
    // not just dropped.
    dialog.Destroy();
    return;
  }
  if (option == DialogShow::REPLACE_CURRENT) CloseCurrentDialog();
  if (IsDialogShowing() && option == DialogShow::STACK) dialogs_.back()->Hide();
  // A dialog shown again is still on the stack and still listened to. Adding it twice would run
  // OnClosed twice for one dismissal.
  if (option != DialogShow::SHOW_PREVIOUS) {
    dialog.Listen(dialog.onDialogClosed, [this, &dialog] { OnClosed(dialog); });
    dialogs_.push_back(&dialog);
  }
  BringToFront();
  dialog.Show();
  onDialogsOpened.Emit();
}

void DialogController::ShowYesNoDialog(std::string title, std::string content, Action on_yes,
                                       Action on_no, DialogShow option) {
  Dialog& dialog = GetDialog(DialogType::YesNo);
  dialog.SetTitle(std::move(title));
  dialog.SetMessage(std::move(content));
  const auto add_answer = [&dialog](const char* text, const Action& action, Color fill) {
    const Action answer = [&dialog, action] {
      // The action runs before the dismissal, so it still finds this dialog on the stack.
      Call(action);
      dialog.Dismiss();
    };
    dialog.buttons().Add<ui::Button>({.width = kFill}, text, answer, fill);
  };
  add_answer("No", on_no, ui::kMist);
  add_answer("Yes", on_yes, ui::kAction);
  ShowDialog(dialog, option);
}

void DialogController::CloseCurrentDialog() {
  if (IsDialogShowing()) dialogs_.back()->Dismiss();
}

void DialogController::CloseDialog(DialogType type) {
  // Looks at the top entry only: a dialog of this type hidden further down stays on the stack.
  if (IsDialogShowing(type)) CloseCurrentDialog();
}

bool DialogController::IsDialogShowing(DialogType type) const {
  return IsDialogShowing() && dialogs_.back()->dialogType() == type;
}

void DialogController::OnClosed(Dialog& dialog) {
  std::erase(dialogs_, &dialog);
  if (dialogs_.empty()) {
    onDialogsClosed.Emit();
  } else {
    ShowDialog(*dialogs_.back(), DialogShow::SHOW_PREVIOUS);
  }
}

}  // namespace nook::arcade::sudoku
