/*
 * Holds the mechanics shared by the hub's dialogs: buttons that close before they act, the figure
 * plate, the tip ring and the opening animation. A dialog is added as the last child of the
 * manager, so the child order is the stack, and an empty child list means that nothing is open.
 * The store joins the same list while it is shown, and therefore counts as an open dialog.
 */
#include "hub/dialogs/dialog_manager.h"

#include "core/economy/store_controller.h"
#include "hub/hub.h"
#include "ui/ui.h"

namespace nook::hub {
namespace {

constexpr float kTipSeconds = 4;
constexpr float kTipRingWidth = 8;
constexpr float kTipRingReach = 14;

}  // namespace

Action HubDialog::ClosingBefore(Action action) {
  return [this, action = std::move(action)] {
    Destroy();
    Call(action);
  };
}

ui::Button& HubDialog::AddClosingButton(std::string text, Action action, Color fill,
                                        std::string icon) {
  return buttons().Add<ui::Button>({.width = kFill}, std::move(text),
                                   ClosingBefore(std::move(action)), fill, std::move(icon));
}

ui::IconButton& HubDialog::AddClosingIcon(std::string name, std::string icon, Action action) {
  return buttons().Add<ui::IconButton>({.name = std::move(name)}, std::move(icon),
                                       ClosingBefore(std::move(action)), ui::kMist);
}

Label& HubDialog::AddFigure(Node& parent, std::string caption, std::string figure) {
  // The name takes a copy of the caption, which is moved away only below.
  Node& plate = parent.Add<Box>({.name = caption, .width = kFill}, ui::kMist, ui::kButtonRadius,
                                Layout::Column(0, ui::kGap));
  plate.Add<Label>(std::move(caption), ui::Soft(ui::kCaption));
  return plate.Add<Label>(std::move(figure), ui::OnPaper(ui::kTitle).OneLine());
}

void HubDialog::PlayTips(std::vector<Node*> stops) { Run(VisitInTurn(std::move(stops))); }

// The list is taken by value because the coroutine outlives the call that starts it. It must hold
// at least one node; three nodes are visited as 0, 1, 2, 0.
Step HubDialog::VisitInTurn(std::vector<Node*> stops) {
  for (int turn = 0;; turn = (turn + 1) % Count(stops)) {
    Box& ring = stops[turn]->Add<Box>(
        {.name = "Tip", .width = kFill, .height = kFill, .margin = -kTipRingReach}, kClear,
        ui::kButtonRadius + kTipRingReach);
    ring.SetOutline(ui::kHint, kTipRingWidth);
    ring.FadeTo(0.3f, 1).Loops(kForever, Loop::kYoyo);
    co_await Wait(kTipSeconds);
    ring.Destroy();
  }
}

void DialogManager::Close(Action then) {
  if (!IsShow()) return;
  // The dialog's own button actions do not run on this way out.
  children().back()->Destroy();
  Call(std::move(then));
}

void DialogManager::DisplayStore() {
  auto& store = Add<StoreController>();
  store.SetMessage("You need more gems. Every hint here counts as a gem.");
  // Listening starts before the store opens, so that its closing is not missed.
  store.Listen(store.closed, [this, &store] {
    store.Destroy();
    Call(on_store_closed);
  });
  store.Open();
}

void DialogManager::PopIn(HubDialog& dialog, BackKey back_key) {
  if (back_key == BackKey::kCloses) dialog.OnBack([&dialog] { dialog.Destroy(); });
  dialog.SetActive(true);
  // Not from nothing: what cannot be seen blocks no taps. And on real time, because the store stops
  // the game's, and a new day can open the sign-in over it.
  dialog.FadeTo(1, 0.15f).From(0.05f).Unscaled();
  Node& card = dialog.card();
  // From half size to a tenth over, then back to full size, 0.3 seconds in all.
  card.NewSequence()
      .Append(card.ScaleTo(1.1f, 0.2f).From(0.5f))
      .Append(card.ScaleTo(1, 0.1f).Eased(Ease::kInOutBack))
      .Unscaled();
  PlaySfx("sound_eff_popup");
}

}  // namespace nook::hub
