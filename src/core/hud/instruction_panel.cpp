/*
 * Builds the page shown before a run: the wallet bar, the game's heading and rules, an optional
 * demo and the start button. The panel stays inactive until Show() fills it, and each Show()
 * builds the page anew, so no children outlive Hide().
 */
#include "core/hud/instruction_panel.h"

#include "core/catalogue/game_creator_controller.h"
#include "core/catalogue/games_container.h"
#include "core/economy/wallet_bar.h"
#include "core/settings/navigation.h"
#include "ui/instruction_card.h"
#include "ui/ui.h"

namespace nook {
namespace {

constexpr float kFadeSeconds = 0.5f;

// The lookup gives a negative number when the played game is not among the games. The card then
// carries a general heading with number 0, and GetGame() is not called with that number.
ui::InstructionCard::Heading PlayedGameHeading() {
  const GamesContainer& games = GamesContainer::Instance();
  const int number = games.NumberOf(Navigation::PlayedGameName());
  if (number < 0) return {"🧠", 0, Tr("How to play")};
  return {games.GetGame(number).icon, number, Tr(games.GetGame(number).name)};
}

}  // namespace

InstructionPanel::InstructionPanel(Action on_start) : on_start_(std::move(on_start)) {
  SetName("InstructionPanel");
  SetSize(kFill, kFill);
  SetModal();
  SetActive(false);
}

void InstructionPanel::Show(const std::string& message, const ScreenFactory& demo) {
  DestroyChildren();
  auto& page = Add<ui::Page>(ui::kWideGap);
  page.Add<WalletBar>(GameCreatorController::OnMainMenuButtonClicked);

  // A demo takes the free height, so the card is compact. Without one, the two spacers share that
  // height and centre the full card.
  const bool has_demo = demo != nullptr;
  if (!has_demo) page.AddSpacer();
  using Size = ui::InstructionCard::Size;
  page.Add<ui::InstructionCard>(PlayedGameHeading(), message,
                                has_demo ? Size::kCompact : Size::kFull);
  if (has_demo) {
    page.Adopt(demo(), {.height = kFill});
  } else {
    page.AddSpacer();
  }
  page.Add<ui::StartButton>({.name = "Start"}, on_start_);

  SetActive(true);
  FadeTo(1, kFadeSeconds).From(0);
}

void InstructionPanel::Hide() {
  DestroyChildren();
  SetActive(false);
}

}  // namespace nook
