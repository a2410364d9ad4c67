/*
 * Builds the hub's state in member order, tables ahead of what refers to them, then runs the
 * start-up steps once all members exist.
 */
#include "hub/model/hub_state.h"

namespace nook::hub {

HubState::HubState(const Assets& assets, Store& settings, const Calendar& device_calendar,
                   Random& random_numbers, LanguageId device_language)
    : store(settings),
      calendar(device_calendar),
      random(random_numbers),
      configs(Configs::LoadConfig(assets)),
      language(settings, configs.TLanguages, device_language) {
  player.Init();
  login.Initialize();
  timer.Initialize();
}

}  // namespace nook::hub
