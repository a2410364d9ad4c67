#pragma once

#include "core/menu/main_menu.h"
#include "ui/page.h"

namespace nook {

/// The languages, each under its own name, with a check on the current one. For use on a card.
class LanguageController : public Node {
 public:
  LanguageController();
};

/// The settings: volumes, music track, theme, language, and the links of this build.
class SettingScreenController : public ui::Page {
 public:
  explicit SettingScreenController(MainMenu& menu);

 private:
  /// Runs again when the language changes.
  void Build();

  MainMenu& menu_;
};

}  // namespace nook
