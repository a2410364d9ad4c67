#include "core/hud/instruction_panel.h"

#include "core/catalogue/game_creator_controller.h"
#include "core/catalogue/games_container.h"
#include "core/economy/wallet_bar.h"
#include "core/settings/navigation.h"
#include "ui/ui.h"

namespace nook {
namespace {

constexpr float kFadeSeconds = 0.5f;

void AddHeading(Node& card, bool compact) {
  const GamesContainer& games = GamesContainer::Instance();
  const int number = games.NumberOf(Navigation::PlayedGameName());
  const std::string icon = number >= 0 ? games.GetGame(number).icon : "🧠";
  const std::string title = number >= 0 ? games.GetGame(number).name : "How to play";
  Node& heading = compact ? card.AddRow(ui::kGap) : card.AddColumn(ui::kWideGap);
  heading.Add<ui::Badge>({.align = Align::kCentre}, icon, std::max(number, 0), compact ? 104 : 260);
  heading.Add<Label>(Tr(title), ui::OnPaper(compact ? ui::kButtonText : ui::kTitle));
}

}  // namespace

InstructionPanel::InstructionPanel(Action on_start) : on_start_(std::move(on_start)) {
  SetName("InstructionPanel");
  SetSize(kFill, kFill);
  SetModal();
  SetActive(false);
}

void InstructionPanel::Show(std::string message, const ScreenFactory& demo) {
  DestroyChildren();
  auto& page = Add<ui::Page>(ui::kWideGap);
  page.Add<WalletBar>(GameCreatorController::OnMainMenuButtonClicked);

  const bool has_demo = demo != nullptr;
  if (!has_demo) page.AddSpacer();
  auto& card = page.Add<ui::Card>(has_demo ? Layout::Column(ui::kGap, {ui::kMargin, 36})
                                           : Layout::Column(ui::kWideGap, {56, 72}));
  AddHeading(card, has_demo);
  card.Add<Label>({.name = "IntructionText"}, std::move(message),
                  ui::Soft(has_demo ? ui::kNote : ui::kBody));
  if (has_demo) {
    page.Adopt(demo(), {.height = kFill});
  } else {
    page.AddSpacer();
  }
  page.Add<ui::Button>({.name = "Start"}, Tr("Start"), on_start_, ui::kAction, "play_arrow");

  SetActive(true);
  FadeTo(1, kFadeSeconds).From(0);
}

void InstructionPanel::Hide() {
  DestroyChildren();
  SetActive(false);
}

}  // namespace nook
