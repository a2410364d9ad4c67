/*
 * Waits until the consent panel is closed, opening it first if it is not already up, and only then
 * loads the main menu.
 */
#include "arcade/splash/splash.h"

#include "arcade/shared/shared_ui_manager.h"
#include "core/settings/navigation.h"

namespace nook::arcade {

Step Splash::AskForConsent() {
  Navigation::SetSelectedMenu(Navigation::Menu::kHome);
  ConsentPanel& panel = SharedUIManager::Instance().consent_panel();
  if (!panel.Showing()) panel.Show();
  const Pause until_answered = WaitUntil([&panel] { return !panel.Showing(); });
  co_await until_answered;
  SharedUIManager::Instance().LoadMainMenu();
}

}  // namespace nook::arcade
