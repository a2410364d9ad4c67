#pragma once

#include "hub/pages/hub_page.h"

namespace nook::hub {

/// The page of the seven sign-in days. Each day is a button, named "Day1" to "Day7".
class Activity final : public HubPage {
 public:
  explicit Activity(Hub& hub);

 private:
  void OnClickButton(int day);
  void ShowAwards(int day);
};

/// Shows the same days in a dialog, if one can be claimed and the player is not new today.
void ShowLoginRewards(Hub& hub);

}  // namespace nook::hub
