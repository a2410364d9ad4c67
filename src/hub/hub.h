#pragma once

#include <string_view>

#include "hub/model/hub_state.h"

namespace nook {
class Engine;
}

namespace nook::hub {

class DialogManager;
class ToastManager;

inline constexpr char kHubScene[] = "MainScene";

/// What every screen of the hub works with: the model, and the scene's dialogs and toasts.
struct Hub : HubState {
  Hub(Engine& engine, DialogManager& dialog_stack, ToastManager& toast_stack);

  /// Shows a message of the language table as a toast.
  void Toast(const std::string& key) const;
  /// Takes that many gems, or tells the player that there are too few.
  bool Charge(int price);

  DialogManager& dialogs;
  ToastManager& toasts;
};

/// Plays one of the hub's sounds, all of which are in the group "SFX".
void PlaySfx(std::string_view name, float pitch = 1);

}  // namespace nook::hub
