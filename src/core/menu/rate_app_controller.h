#pragma once

namespace nook {

class MainMenu;

/// Asks the player to rate the program: once early on, and then after every ten games.
struct RateAppController {
  static void ShowIfDue(MainMenu& menu);
};

}  // namespace nook
