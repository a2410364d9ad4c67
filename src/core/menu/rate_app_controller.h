#pragma once

#include "ui/dialog.h"

namespace nook {

class MainMenu;

/// The prompt to rate the program: once early on, and then after every ten games.
class RateAppController : public ui::Dialog {
 public:
  RateAppController();

  static void ShowIfDue(MainMenu& menu);
};

}  // namespace nook
