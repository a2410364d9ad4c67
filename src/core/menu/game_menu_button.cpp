/*
 * Builds the entries of the home page's list: rows for games, a card for the game chosen last, the
 * way to the assessment and a closing note. An entry for a game looks it up by its number and
 * reads its progress once, on construction, so it shows later progress only when it is made anew.
 * What a press does is handed in by the owner; the entries do not store a choice themselves.
 */
#include "core/menu/game_menu_button.h"

#include "core/menu/game_progress.h"
#include "core/settings/navigation.h"
#include "ui/fades.h"
#include "ui/ui.h"

namespace nook {
namespace {

constexpr float kRowHeight = 200;
constexpr float kCardHeight = 230;
constexpr float kFadeSeconds = 0.2f;
constexpr Layout kRow = Layout::Row(ui::kGap, {32, 0, 28, 0});
constexpr Layout kCardRow = Layout::Row(28, {36, 0});
constexpr Color kAssessmentFace = Color::Hex(0x8FE6F2);
constexpr TextStyle kGameTitle = ui::Left(ui::OnPaper(ui::kBody.WithSize(46))).OneLine();
constexpr TextStyle kCardTitle = kGameTitle.WithSize(56);
constexpr TextStyle kCardNote = ui::Left(ui::OnPaper(ui::kCaption));

// Callers pass a number of the catalogue, as the entries below read the name and picture straight
// from the result.
const LevelInfoList& GameAt(int game_number) {
  return LevelInfoContainer::Instance().GetLevelInfoList(game_number);
}

void AddPicture(Node& row, const std::string& emoji) {
  row.Add<Box>({.width = 144, .height = 144}, ui::kPaper, 40).Add<Emoji>(emoji, 106);
}

void AddLastPlayedMark(Node& badge) {
  badge
      .Add<Box>({.name = "LastPlayed", .width = 56, .height = 56, .at = Vec2{128, 12}}, ui::kHint,
                kRound)
      .Add<Icon>("history", 40, ui::kInk);
}

// For a game not yet visited the disc is clear but just as large, so that the arrows line up and
// the titles keep the same width.
void AddArrow(Node& row, bool visited) {
  row.Add<Box>({.width = 68, .height = 68}, visited ? ui::kAction : kClear, kRound)
      .Add<Icon>("chevron_right", 60, visited ? kWhite : ui::kSoftInk);
}

}  // namespace

GameMenuButton::GameMenuButton(int game_number, Action on_select)
    : Pressable(ui::kPaper, ui::kCardRadius, kRow) {
  const LevelInfoList& game = GameAt(game_number);
  SetName(game.moduleName);
  SetHeight(kRowHeight);
  SetAction(std::move(on_select));

  auto& badge = face().Add<ui::Badge>(game.levelIcon, game_number);
  // Kept so that the picture can be animated apart from its row. The badge belongs to this
  // button's face, so the pointer is good while the button keeps that face.
  icon_ = &badge.emoji();
  // Compared by stored name, not by the translated title, which changes with the language.
  if (game.moduleName == Navigation::CurrentSelectGameName()) AddLastPlayedMark(badge);
  Node& middle = face().AddColumn(14, {.width = kFill});
  Node& heading = middle.AddRow(16);
  heading.Add<Label>({.width = kFill}, Tr(game.moduleName), kGameTitle);
  // An empty text stands for no progress to show; the title then has the heading to itself and
  // there is no bar.
  if (const GameProgress progress = GameProgress::Of(game); !progress.text.empty()) {
    heading.Add<Label>({.name = "Progress"}, progress.text, ui::Soft(ui::kCaption).OneLine());
    middle.Add<ui::ProgressBar>().SetFill(progress.fill);
  }
  AddArrow(face(), Navigation::IsVisited(game.moduleName));
}

// Moves only the picture, so it can run while the menu slides the row as a whole.
void GameMenuButton::ReplayIconAnimation(float delay) { ui::GrowIn(*icon_, delay); }

LastSelectedGameController::LastSelectedGameController(int game_number, Action on_select)
    : Pressable(ui::kHint, ui::kCardRadius, kCardRow) {
  const LevelInfoList& game = GameAt(game_number);
  const GameProgress progress = GameProgress::Of(game);
  SetName("ContinueCard");
  SetHeight(kCardHeight);
  SetAction(std::move(on_select));

  AddPicture(face(), game.levelIcon);
  Node& middle = face().AddColumn(2, {.width = kFill});
  Node& heading = middle.AddRow(16);
  heading.Add<Label>({.width = kFill}, Tr("Continue"), kCardNote);
  // Added even if the text is empty; only the bar further down depends on it.
  heading.Add<Label>({.name = "Progress"}, progress.text, kCardNote.OneLine());
  middle.Add<Label>(Tr(game.moduleName), kCardTitle);
  if (!progress.text.empty()) {
    middle.Add<ui::ProgressBar>({.margin = {0, 8, 0, 4}}, ui::kInk, kWhite.WithAlpha(0.55f), 16)
        .SetFill(progress.fill);
  }
  // No action is set on this inner button, since `on_select` belongs to the card as a whole.
  auto& play = face().Add<ui::Pressable>({.width = 144, .height = ui::kButtonHeight}, ui::kAction,
                                         ui::kButtonRadius);
  play.face().Add<Icon>("play_arrow", 80);
  ui::FadeInSoon(*this, kFadeSeconds);
}

AssessmentButton::AssessmentButton(Action on_select)
    : Pressable(kAssessmentFace, ui::kCardRadius, kCardRow) {
  SetName("Assessment");
  SetHeight(kCardHeight);
  SetAction(std::move(on_select));
  // The menu's loading screen uses the same constant, so the picture stays the same on the way
  // into the assessment.
  AddPicture(face(), kEmoji);
  Node& middle = face().AddColumn(2, {.width = kFill});
  middle.Add<Label>(Tr("Brain assessment"), kCardTitle);
  middle.Add<Label>(Tr("Test attention, memory and logic"), kCardNote);
  face().Add<Icon>("chevron_right", 60, ui::kInk);
}

// A plain Box and not a Pressable, as there is nothing to open.
ComingSoonButton::ComingSoonButton() : Box(ui::kShade, ui::kCardRadius, Layout::Row(ui::kGap, 40)) {
  Add<Icon>("hourglass_top", 56, ui::kSoftWhite);
  Add<Label>(Tr("More games are on the way"), ui::kNote.WithColor(ui::kSoftWhite));
  ui::FadeInSoon(*this, kFadeSeconds);
}

}  // namespace nook
