#include "core/kits/pop_up_controller.h"

#include "engine/engine.h"

namespace nook {

PopUPController::PopUPController(CountDownController* count_down) : count_down_(count_down) {
  SetName("InstructionPanel");
  message().SetName("IntructionText");
  buttons().Add<ui::Button>({.name = "Btn_OK", .width = kFill}, Tr("OK"),
                            [this] { OnOKBtnClicked(); });
}

void PopUPController::ShowPopUp(std::string title, std::string description) {
  SetTitle(std::move(title));
  SetMessage(std::move(description));
  Open();
}

void PopUPController::SetWayOut(Action action) {
  AddCloseButton(std::move(action)).SetIcon("arrow_back");
}

void PopUPController::OnOKBtnClicked() {
  if (!is_open()) return;
  Close();
  Call(on_close_);
  if (count_down_) count_down_->StartCountDown();
}

}  // namespace nook
