#pragma once

#include <vector>

#include "core/kits/channel.h"
#include "core/menu/main_menu.h"

namespace nook {

class ThemeButton;
using ActionThemeButton = Channel<ThemeButton&>;

/// A swatch of one theme, named "Theme0", "Theme1" and so on, with its check mark or its lock.
class ThemeButton : public Node {
 public:
  ThemeButton(int index, const ActionThemeButton& on_theme_change);

  int index() const { return index_; }
  void CheckThemeStatus();

 private:
  void OnThemeButtonClicked(const ActionThemeButton& on_theme_change);

  int index_;
  Node* check_mark_ = nullptr;
  Node* lock_ = nullptr;
};

/// The themes to choose from and to buy. For use on a card.
class ThemeController : public Node {
 public:
  explicit ThemeController(MainMenu& menu);

  void CreateThemeButtons();
  void DeleteThemeButtons();
  /// Gives a thousand hints. No control leads here.
  static void AddHints();

 private:
  void OnThemeChange(int index);
  void PurchaseTheme(int index);
  void Activate(int index);

  MainMenu& menu_;
  ActionThemeButton on_theme_change_;
  std::vector<ThemeButton*> buttons_;
};

}  // namespace nook
