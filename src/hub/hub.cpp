/*
 * Builds the hub's shared state from the engine's services and offers its screens toasts, sounds
 * and payment in gems.
 */
#include "hub/hub.h"

#include "engine/engine.h"
#include "hub/widgets/toast_manager.h"

namespace nook::hub {

Hub::Hub(Engine& engine, DialogManager& dialog_stack, ToastManager& toast_stack)
    : HubState(engine.assets(), engine.store(), engine.calendar(), engine.random(),
               LanguageOfLocale(engine.ConfigText("deviceLocale"))),
      dialogs(dialog_stack),
      toasts(toast_stack) {}

void Hub::Toast(const std::string& key) const { toasts.CreatToast(language.GetText(key)); }

// On false no gems were taken, so a caller may hand over the goods only on true.
bool Hub::Charge(int price) {
  if (!player.isFullGEM(price)) {
    Toast(message::kTooFewGems);
    return false;
  }
  player.ConsumeGEM(price);
  return true;
}

void PlaySfx(std::string_view name, float pitch) { PlaySound("SFX", name, 1, pitch); }

}  // namespace nook::hub
