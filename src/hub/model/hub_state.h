#pragma once

#include "hub/model/configs.h"
#include "hub/model/events.h"
#include "hub/model/gm.h"
#include "hub/model/language.h"
#include "hub/model/progress.h"
#include "hub/model/sign_in.h"

namespace nook::hub {

/// All that the hub knows apart from its screens. Every change is stored at once, so each visit
/// makes a new one and finds things as the last one left them.
struct HubState {
  HubState(const Assets& assets, Store& settings, const Calendar& device_calendar,
           Random& random_numbers, LanguageId device_language = LanguageId::kEnglish);
  HubState(const HubState&) = delete;
  HubState& operator=(const HubState&) = delete;

  Store& store;
  const Calendar& calendar;
  Random& random;

  const Configs configs;
  GlobalEventHandle events;
  Language language;
  GM player{*this};
  AchiveData achievements{store, configs.TAchives, events.OnRefreshAchiveHandle};
  TaskData tasks{store, configs.TTasks, events.OnRefreshTaskHandle};
  LoginData login{*this};
  GlobalTimer timer{*this};
};

}  // namespace nook::hub
