/*
 * Builds the closing page in its constructor and animates it in OnStart. The presence of the
 * `next` action decides both the heading and the row of buttons. The trophy and the heading are
 * kept as members because OnStart animates them after the page has been built.
 */
#include "games/words/plain/complete_panel.h"

#include "core/settings/static_datas.h"
#include "engine/widgets/effects.h"
#include "ui/ui.h"

namespace nook::words {
namespace {

constexpr float kTrophySize = 380;
constexpr float kHeadingSize = 88;
constexpr float kFadeSeconds = 0.5f;
constexpr float kPopSeconds = 0.2f;
constexpr float kFillSeconds = 0.9f;

}  // namespace

CompletePanel::CompletePanel(const Summary& summary, const Buttons& buttons) : Page(ui::kMargin) {
  SetName("CompletePanel");
  AddSpacer();
  complete_ = &Add<Emoji>({.name = "complete", .align = Align::kCentre}, "🏆", kTrophySize);
  heading_ = &Add<Label>(Tr(buttons.next ? "Level complete!" : "That was the last level!"),
                         ui::kTitle.WithSize(kHeadingSize));
  AddSummary(summary);
  AddSpacer();
  AddButtons(buttons);
}

// The confetti goes to the parent and starts from the trophy's world position, so this needs the
// panel to be in the tree already and cannot move to the constructor.
void CompletePanel::OnStart() {
  PlaySound("LevelComplete");
  PlayConfetti(*parent(), complete_->WorldPosition());
  // Over its confetti, so that no piece hides the count of levels.
  BringToFront();
  FadeTo(1, kFadeSeconds).From(0).Eased(Ease::kInBounce);
  StaticDatas::TweenScale(*this, *heading_, {1, 1}, Ease::kOutBack);
  ui::GrowIn(*complete_, 0, kPopSeconds);
}

void CompletePanel::AddSummary(const Summary& summary) {
  auto& card = Add<ui::Card>(Layout::Row(ui::kWideGap, ui::kMargin));
  card.Add<ui::Badge>(summary.picture, summary.level);
  Node& lines = card.AddColumn(ui::kGap, {.width = kFill});
  Node& caption = lines.AddRow(ui::kGap);
  caption.Add<Label>({.width = kFill}, summary.game, ui::Left(ui::OnPaper(ui::kBody)).OneLine());
  caption.Add<Label>(fmt::format("{}/{}", summary.level, summary.level_count), ui::Soft(ui::kNote));
  // The level counts from 1, so 3 of 12 fills a quarter and the last level fills the bar. Without
  // the casts, integer division would give 0 for all levels before the last. The count must not be
  // 0.
  lines.Add<ui::ProgressBar>().FillTo(
      static_cast<float>(summary.level) / static_cast<float>(summary.level_count), kFillSeconds);
}

void CompletePanel::AddButtons(const Buttons& buttons) {
  Node& row = AddRow(ui::kGap);
  row.Add<ui::IconButton>({.name = "Restart"}, "replay", buttons.restart, ui::kPaper);
  // With no next level, Home becomes the wide main button and the row ends there.
  if (!buttons.next) {
    row.Add<ui::Button>({.name = "MainMenu", .width = kFill}, Tr("Home"), buttons.main_menu,
                        ui::kAction, "home");
    return;
  }
  // Sending Home to the back puts it ahead of Restart among the row's children, so the order is
  // Home, Restart, Next.
  row.Add<ui::IconButton>({.name = "MainMenu"}, "home", buttons.main_menu, ui::kPaper).SendToBack();
  row.Add<ui::Button>({.name = "Next", .width = kFill}, Tr("Next"), buttons.next);
}

}  // namespace nook::words
