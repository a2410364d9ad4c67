/*
 * Builds the settings page and its language buttons. One method makes the whole page, at the start
 * and again when the translator reports a change, so the texts need not be replaced one by one.
 * Choosing a language therefore only tells the translator, and the new page follows from its
 * signal.
 */
#include "core/menu/setting_screen_controller.h"

#include "core/economy/wallet_bar.h"
#include "core/helpers/translate.h"
#include "core/menu/theme_controller.h"
#include "core/menu/web_links.h"
#include "core/settings/static_datas.h"
#include "core/settings/volume_sliders.h"
#include "core/settings/volumes.h"
#include "engine/services/translator.h"
#include "engine/widgets/scroll_view.h"
#include "ui/ui.h"

namespace nook {
namespace {

// Longer by 0.2 s than MainMenu::kPanelChangeSeconds; for that time the page stays in place before
// it eases out.
constexpr float kDisablePanelTime = 0.5f;

struct Language {
  const char* code;
  const char* name;
};

constexpr Language kLanguages[] = {{"en", "English"}, {"ru", "Русский"}};

Node& AddSection(Node& list) { return list.Add<ui::Card>(Layout::Column(20, {40, 32, 40, 40})); }

Node& AddSection(Node& list, const char* title) {
  Node& card = AddSection(list);
  card.Add<Label>(Tr(title), ui::Left(ui::OnPaper(ui::kButtonText)));
  return card;
}

std::string TrackText() { return Tr("Music track {}", StaticDatas::GameMusic()); }

void OnChangeMusicButton(ui::Button& button) {
  Volumes::NextTrack();
  // A new track does not rebuild the page, so the text is made again here, after NextTrack().
  button.SetText(TrackText());
}

void AddTrackButton(Node& card) {
  auto& button =
      card.Add<ui::Button>({.name = "ChangeMusic"}, TrackText(), nullptr, ui::kMist, "skip_next");
  // The action needs the button itself, so it can be set only once the button exists.
  button.SetAction([&button] { OnChangeMusicButton(button); });
}

}  // namespace

// The check is placed once, here; after a change of language it moves because Build() makes a new
// controller.
LanguageController::LanguageController() : Node(Layout::Row(ui::kGap)) {
  Translator& translator = engine().translator();
  for (const Language& language : kLanguages) {
    const bool current = translator.language() == language.code;
    Add<ui::Button>(
        {.width = kFill}, language.name,
        [&translator, language] { translator.SetLanguage(language.code); },
        current ? ui::kBrand : ui::kMist, current ? "check" : "");
  }
}

SettingScreenController::SettingScreenController(MainMenu& menu) : Page(ui::kWideGap), menu_(menu) {
  SetName("Settings");
  Build();
  Listen(engine().translator().changed, [this] { Build(); });
}

void SettingScreenController::Build() {
  // Without this a second run would add another set of controls to the first.
  DestroyChildren();
  Add<WalletBar>([this] { menu_.ShowHome(kDisablePanelTime); }, Tr("Settings"));
  Node& list = Add<ScrollView>({.height = kFill}, Layout::Column(ui::kGap)).content();
  Node& sound = AddSection(list);
  sound.Add<VolumeSliders>();
  AddTrackButton(sound);
  AddSection(list, "Theme").Add<ThemeController>(menu_);
  AddSection(list, "Language").Add<LanguageController>();
  list.Add<WebLinks>(Rate);
}

}  // namespace nook
