/*
 * Shows the themes as a grid of swatches and sells the locked ones for hints. A tapped button
 * announces itself through an event that the controller shares among its buttons. The controller
 * then activates an owned theme or opens a dialog, whose purchase ends in the same activation. The
 * buttons keep no state of their own about ownership or choice; they read both again after an
 * activation.
 */
#include "core/menu/theme_controller.h"

#include "core/dialogs/dialogue_genral.h"
#include "core/economy/video_reward.h"
#include "core/economy/wallet.h"
#include "core/helpers/translate.h"
#include "core/settings/static_datas.h"
#include "core/settings/themes.h"
#include "ui/ui.h"

namespace nook {
namespace {

constexpr int kColumns = 4;
constexpr float kSwatchHeight = 160;
constexpr int kGiftOfHints = 1000;

Box& AddSwatch(Node& parent, const ThemeData& theme) {
  auto& swatch = parent.Add<Box>({.height = kSwatchHeight}, theme.top(), 36);
  swatch.SetGradient(theme.bottom());
  return swatch;
}

/// Offers a theme for hints, or says that the player has too few.
class ThemePurchseDialog : public ui::Dialog {
 public:
  ThemePurchseDialog(const ThemeData& theme, Action on_buy) : Dialog("🎨", Tr(theme.name)) {
    constexpr int kPrice = ThemeDataContainer::kPrice;
    SetName("ThemePurchseDialog");
    AddSwatch(body(), theme);
    // Hints equal to the price are enough. With one fewer the dialog gets a message and an OK
    // button, and returns before a way to buy is added.
    if (StaticDatas::HintsInfo() < kPrice) {
      SetMessage(Tr("Not enough hints.\nThis theme costs {}.", kPrice));
      AddOkButton(*this);
      return;
    }
    SetMessage(Tr("Do you want this theme\nfor {} hints?", kPrice));
    AddCloseButton();
    AddButton(Tr("Buy for {}", kPrice), std::move(on_buy), ui::kHint, "lightbulb").SetName("Buy");
  }
};

}  // namespace

ThemeButton::ThemeButton(int index, const ActionThemeButton& on_theme_change)
    : Node(Layout::Column(6)), index_(index) {
  const ThemeData& theme = ThemeDataContainer::themesDatas()[index];
  SetName(fmt::format("Theme{}", index));
  Box& swatch = AddSwatch(*this, theme);
  check_mark_ = &swatch.Add<Box>({.name = "Check", .width = 84, .height = 84}, ui::kPaper, kRound);
  check_mark_->Add<Icon>("check", 60, ui::kAction);
  lock_ = &swatch.AddColumn(4, {.name = "Lock"});
  lock_->Add<Icon>("lock", 56);
  Node& price = lock_->AddRow(4);
  price.Add<Icon>("lightbulb", 38, ui::kHint);
  price.Add<Label>(std::to_string(ThemeDataContainer::kPrice), ui::kCaption);
  Add<Label>(Tr(theme.name), ui::Soft(ui::kCaption).OneLine());
  // The event is captured by reference and must outlive the button; it belongs to the
  // ThemeController that is the button's parent.
  OnTap([this, &on_theme_change] { OnThemeButtonClicked(on_theme_change); });
  CheckThemeStatus();
}

void ThemeButton::OnThemeButtonClicked(const ActionThemeButton& on_theme_change) {
  PlaySound(ui::kTapSound);
  ui::Pulse(*this);
  on_theme_change.CallEvent(*this);
}

void ThemeButton::CheckThemeStatus() {
  const bool active = ThemeDataContainer::ActiveTheme() == index_;
  check_mark_->SetActive(active);
  // An active theme shows no lock even if it is not owned, so the lock and the check do not appear
  // together.
  lock_->SetActive(!active && !ThemeDataContainer::IsOwned(index_));
}

ThemeController::ThemeController(MainMenu& menu)
    : Node(Layout::Grid(kColumns, ui::kGap)), menu_(menu) {
  on_theme_change_.RegisterEvent(*this,
                                 [this](ThemeButton& button) { OnThemeChange(button.index()); });
  CreateThemeButtons();
}

void ThemeController::CreateThemeButtons() {
  for (int index = 0; index < Count(ThemeDataContainer::themesDatas()); ++index) {
    buttons_.push_back(&Add<ThemeButton>(index, on_theme_change_));
  }
}

void ThemeController::DeleteThemeButtons() {
  buttons_.clear();
  DestroyChildren();
}

void ThemeController::AddHints() { Wallet::AddHints(kGiftOfHints); }

void ThemeController::OnThemeChange(int index) {
  if (ThemeDataContainer::IsOwned(index)) {
    Activate(index);
  } else {
    const ThemeData& theme = ThemeDataContainer::themesDatas()[index];
    // The purchase is bound to the index, so nothing is spent until the dialog's button runs it.
    menu_.NewDialog<ThemePurchseDialog>(theme, [this, index] { PurchaseTheme(index); }).Open();
  }
}

void ThemeController::PurchaseTheme(int index) {
  // Checked again at the purchase, because the dialog looked at the hints when it was built.
  // Ownership is tested first, so a theme that is already owned costs nothing; if the hints cannot
  // be spent, nothing is unlocked.
  if (ThemeDataContainer::IsOwned(index) || !Wallet::SpendHints(ThemeDataContainer::kPrice)) return;
  StaticDatas::UnLockTheme(index);
  PlayRewardSound();
  Activate(index);
}

void ThemeController::Activate(int index) {
  // The choice is stored before SetActiveTheme(), which is given no index, and the buttons come
  // last because they compare themselves with the active theme.
  StaticDatas::SetThemeInfo(index);
  ThemeDataContainer::SetActiveTheme();
  // The whole grid is refreshed, since the theme active until now has to lose its check.
  for (ThemeButton* button : buttons_) button->CheckThemeStatus();
}

}  // namespace nook
