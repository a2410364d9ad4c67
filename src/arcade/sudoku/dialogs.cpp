/*
 * Builds the sudoku dialogs and wires their buttons to actions given by the owner. The new game
 * sheet stays in the tree and slides between its place and a point below the screen, while its
 * scrim switches on and off at once. The rows of the win dialog are made once and refilled by each
 * Show. The settings form fills a dialog made elsewhere and writes each choice as it is made, so
 * closing it has nothing left to save.
 */
#include "arcade/sudoku/dialogs.h"

#include "arcade/sudoku/theme.h"
#include "engine/widgets/effects.h"
#include "ui/controls.h"
#include "ui/ui.h"

namespace nook::arcade::sudoku {
namespace {

using namespace ui;

constexpr float kSlideSeconds = 0.2f;
// An offset from the sheet's own place at the bottom edge, so an offset of zero is the open
// position.
constexpr Vec2 kBelowScreen{0, 1200};

constexpr std::array<std::pair<Option, const char*>, 4> kOptions{{
    {Option::IsSound, "Sound"},
    {Option::HighlightDuplicate, "Highlight clashes"},
    {Option::HighlightIdenticalNumbers, "Highlight equal digits"},
    {Option::AutoRemoveNotes, "Tidy notes for me"},
}};

constexpr Vec2 kSwatchSize{36, 36};
constexpr float kSwatchOutline = 4;

// The index in kThemes ties together the button, its swatch and the stored choice, so reordering
// that table would change what a saved theme means.
void AddThemeChoice(Node& parent, SudokoGameManager settings, const Action& on_changed) {
  std::vector<std::string> names;
  for (const Theme& theme : kThemes) names.emplace_back(theme.name);
  const auto choose = [settings, on_changed](int index) mutable {
    // Stored first, because the owner's on_changed reads the selected theme back from the
    // settings.
    settings.SetSelectedTheme(index);
    on_changed();
  };
  auto& group = parent.Add<ToggleGroup>(names, settings.SelectedTheme(), choose);
  for (int index = 0; index < Count(kThemes); ++index) {
    auto& swatch = group.button(index).face().Add<Box>(
        {.width = kSwatchSize.x, .height = kSwatchSize.y}, kThemes[index].lightColor, kRound);
    swatch.SetGradient(kThemes[index].boxSelectedColor);
    swatch.SetOutline(kThemes[index].darkColor, kSwatchOutline);
    swatch.SendToBack();
  }
}

}  // namespace

NewGameMenu::NewGameMenu(const std::function<void(GameModeType)>& on_start,
                         const Action& on_restart)
    : background_(Add<Scrim>({.name = "NewGameBG"})),
      sheet_(Add<Card>({.width = kFill, .align = Align::kBottom, .margin = kMargin})) {
  SetSize(kFill, kFill);
  background_.OnTap([this] { CloseNewMenu(); });
  background_.OnBack([this] { CloseNewMenu(); });
  sheet_.pointer();
  sheet_.SetTouchRole(TouchRole::kArea);
  AddChoices(on_start, on_restart);
  // Starts closed and already below the screen, so that the first OpenNewMenu has a slide to make.
  background_.SetActive(false);
  sheet_.SetActive(false);
  sheet_.SetOffset(kBelowScreen);
}

void NewGameMenu::AddChoices(const std::function<void(GameModeType)>& on_start,
                             const Action& on_restart) {
  const auto closing = [this](const Action& action) -> Action {
    // The sheet closes before the action runs. The action is copied into the result, since the one
    // passed to the constructor need not live as long as the button.
    return [this, action] {
      CloseNewMenu();
      Call(action);
    };
  };
  sheet_.Add<Label>("New game", OnPaper(kTitle));
  sheet_.Add<Label>("It takes the place of the board in play.", Soft(kNote));
  Node& modes = sheet_.Add(Layout::Grid(2, kGap));
  for (GameModeType mode : kModes) {
    const std::string name(NameOf(mode));
    modes.Add<Button>({.name = "Start" + name}, name, closing([=] { on_start(mode); }), kBrand);
  }
  Node& row = sheet_.AddRow(kGap);
  row.Add<IconButton>({.name = "Close"}, "close", closing({}), kMist);
  row.Add<Button>({.width = kFill}, "Restart this board", closing(on_restart), kMist, "replay");
}

void NewGameMenu::OpenNewMenu() {
  BringToFront();
  background_.SetActive(true);
  sheet_.SetActive(true);
  sheet_.SetInteractable(true);
  // A close that is still sliding would switch the sheet off when it ends, so it is stopped before
  // the slide up begins.
  sheet_.KillTweens();
  sheet_.OffsetTo({}, kSlideSeconds);
}

void NewGameMenu::CloseNewMenu() {
  background_.SetActive(false);
  // The sheet stays active for the 0.2 seconds of its slide, so its buttons are turned off to keep
  // a second tap from starting another game.
  sheet_.SetInteractable(false);
  sheet_.KillTweens();
  sheet_.OffsetTo(kBelowScreen, kSlideSeconds).OnComplete([this] { sheet_.SetActive(false); });
}

// The base dialog is built first, so body() is ready for AddFigure. The labels are then made in
// the order the members are declared, which sets the order of the rows.
GameCompletedDialog::GameCompletedDialog(Action on_home, Action on_new_game)
    : ui::Dialog("🏆", "Sudoku solved!"),
      mode_label_(AddFigure("Difficulty", "modeLbl")),
      time_label_(AddFigure("Time", "timeLbl")),
      best_time_label_(AddFigure("Best time", "bestTimeLbl")) {
  buttons().Add<IconButton>("home", std::move(on_home), kMist);
  buttons().Add<Button>({.width = kFill}, "New game", std::move(on_new_game));
}

void GameCompletedDialog::Show(GameModeType mode, float seconds, float best_seconds) {
  mode_label_.SetText(std::string(NameOf(mode)));
  time_label_.SetText(GetTimeString(seconds));
  best_time_label_.SetText(GetTimeString(best_seconds));
  Open();
  PlayConfetti(*this, WorldPosition());
}

// Returns the empty label that follows the caption, for Show to fill.
Label& GameCompletedDialog::AddFigure(const std::string& caption, const std::string& name) {
  auto& row = body().Add<Box>(kMist, kTileRadius, Layout::Row(kGap, {kWideGap, kGap}));
  row.Add<Label>({.width = kFill}, caption, Left(Soft(kBody)));
  return row.Add<Label>({.name = name}, "", OnPaper(kButtonText));
}

void BuildSettings(Dialog& dialog, SudokoGameManager settings, const Action& on_theme_changed) {
  dialog.SetTitle("Settings");
  for (const auto& [key, text] : kOptions) {
    // The toggle outlives this call, so its callback keeps its own copies of the settings and the
    // option.
    const auto store = [settings, option = key](bool on) mutable { settings.Set(option, on); };
    dialog.body().Add<Toggle>(text, settings.IsOn(key), store);
  }
  AddThemeChoice(dialog.body(), settings, on_theme_changed);
  dialog.buttons().Add<Button>({.width = kFill}, "Done", [&dialog] { dialog.Dismiss(); });
}

}  // namespace nook::arcade::sudoku
