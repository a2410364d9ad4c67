/*
 * Puts a panel for each category into a scrolling list and connects their signals: a changed flag
 * in one panel refreshes all of them, and a chosen test goes straight to the loading screen
 * action. Whenever the page is enabled, it scrolls to the category to go on with. The memory panel
 * also gets a button for a break, which passes through a dialog before the runner scene is loaded.
 */
#include "assessment/menu/assessment_page.h"

#include "assessment/menu/category_panel.h"
#include "core/settings/navigation.h"
#include "engine/services/calendar.h"
#include "engine/services/store.h"
#include "engine/widgets/scroll_view.h"
#include "ui/ui.h"

namespace nook::assessment {
namespace {

constexpr char kBreakMessage[] =
    "Delayed recall shows what stays with you after a pause. Rest for half a minute, then come "
    "back and try it.";
/// "lastGamePlayed" counts these from the start of the year 1.
constexpr int64_t kTicksPerSecond = 10'000'000;

/// The category of the test that was played last, since that test may still have to be ticked off;
/// or else the first with a new test to play.
std::optional<int> CategoryToGoOnWith() {
  // A category without a new test is skipped, even if it holds the last played one. With new tests
  // in categories 1 and 3, a last test from 3 gives 3, and one from 2 gives 1.
  const std::string last_played = Navigation::LoadModuleName();
  std::optional<int> first;
  for (int index = 0; index < Count(kCategories); ++index) {
    const Category& category = *kCategories[index];
    if (!category.OffersNewTest()) continue;
    if (category.Uses(last_played)) return index;
    if (!first) first = index;
  }
  return first;
}

}  // namespace

AssessmentPage::AssessmentPage(Action go_back, Action show_loading_screen)
    : show_loading_screen_(std::move(show_loading_screen)) {
  SetName("AssessmentPage");
  SetSize(kFill, kFill);
  auto& page = Add<ui::Page>();
  page.Add<ui::TopBar>(std::move(go_back), "Brain assessment");
  page.Add<Label>("This is a game, not a medical test.", ui::kNote.WithColor(ui::kSoftWhite));
  list_ =
      &page.Add<ScrollView>({.height = kFill}, Layout::Column(ui::kGap).Justified(Justify::kStart));
  AddPanels();

  break_dialog_ = &Add<ui::Dialog>("🌿", "Take a break");
  break_dialog_->AddCloseButton();
  break_dialog_->AddButton("OK", [this] { LoadMiniGame(); }).SetName("Btn_OK");
}

void AssessmentPage::AddPanels() {
  for (const Category* category : kCategories) {
    auto& panel = list_->content().Add<CategoryPanel>(*category);
    // The panels stand in the order of kCategories, so an index into that list also finds its
    // panel here.
    panels_.push_back(&panel);
    Listen(panel.test_chosen, show_loading_screen_);
    Listen(panel.flags_changed, [this] {
      for (CategoryPanel* each : panels_) each->UpdateButtons();
    });
    if (category != &kMemory) continue;
    panel.extras().Add<ui::Button>(
        {.name = "Break"}, "Take a break", [this] { ShowInstructionPanel(kBreakMessage); },
        ui::kGlass, "spa");
  }
}

void AssessmentPage::OnEnable() {
  // Once the panels have their buttons.
  After(0, [this] { ScrollToNextTest(); });
}

void AssessmentPage::ScrollToNextTest() {
  // With no new test in any category the list stays where it is.
  if (const std::optional<int> index = CategoryToGoOnWith()) list_->ScrollTo(*panels_[*index]);
}

void AssessmentPage::ShowInstructionPanel(std::string msg) {
  break_dialog_->SetMessage(std::move(msg));
  break_dialog_->Open();
}

void AssessmentPage::LoadMiniGame() {
  // The product needs 64 bits: some 6.4e10 seconds since the year 1 make about 6.4e17 ticks.
  const int64_t seconds = engine().calendar().Now().SecondsSince(DateTime());
  // The scene name has to be stored before the loading screen is called, which reads it.
  Navigation::SetLoadSceneName(kRunnerScene);
  engine().store().SetString("lastGamePlayed", std::to_string(seconds * kTicksPerSecond));
  show_loading_screen_();
}

}  // namespace nook::assessment
