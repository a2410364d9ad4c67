/*
 * Shows an instruction card over the page and closes it from one button. ShowPopUp() rebuilds the
 * card from the title, the description and the stored picture, so SetPicture() must come before it
 * to have an effect. Closing blocks further presses at once, while the fade is still running.
 */
#include "core/kits/pop_up_controller.h"

#include "engine/engine.h"
#include "ui/instruction_card.h"

namespace nook {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr Insets kBelowTopBar{0, ui::kIconButtonSize + ui::kWideGap, 0, 0};

}  // namespace

PopUPController::PopUPController(CountDownController* count_down)
    : Page(ui::kWideGap),
      count_down_(count_down),
      card_room_(AddColumn(0, {.height = kFill, .margin = kBelowTopBar})) {
  SetName("InstructionPanel");
  Add<ui::StartButton>({.name = "Btn_OK"}, [this] { OnOKBtnClicked(); });
  SetInteractable(false);
  SetActive(false);
}

void PopUPController::SetPicture(std::string emoji, int tint) {
  emoji_ = std::move(emoji);
  tint_ = tint;
}

void PopUPController::ShowPopUp(std::string title, const std::string& description) {
  card_room_.DestroyChildren();
  card_room_.Add<ui::InstructionCard>(ui::InstructionCard::Heading{emoji_, tint_, std::move(title)},
                                      description);
  // Stops a fade-out that is still under way, whose completion would otherwise hide the card just
  // shown again.
  KillTweens();
  SetActive(true);
  SetInteractable(true);
  PlaySound("DialogAppear");
  FadeTo(1, kFadeSeconds).From(0);
}

void PopUPController::OnOKBtnClicked() {
  if (!interactable()) return;
  SetInteractable(false);
  KillTweens();
  FadeTo(0, kFadeSeconds).OnComplete([this] { SetActive(false); });
  Call(on_close_);
  if (count_down_) count_down_->StartCountDown();
}

}  // namespace nook
