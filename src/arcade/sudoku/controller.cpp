/*
 * Runs the sudoku screen: it builds the widgets, passes their presses to the board, and brings
 * labels, dialogs and the hint button up to date when the board signals a change. The constructor
 * builds the page, then the dialogs, then subscribes; OnStart sets the theme, starts the clock and
 * loads the last save. The mode, theme, time and pause flag are read from settings_ whenever they
 * are needed, so changes made there show at the next update.
 */
#include "arcade/sudoku/controller.h"

#include "arcade/sudoku/kit/remote_config.h"
#include "core/ads/ads_manager.h"
#include "core/economy/wallet.h"
#include "core/economy/wallet_bar.h"
#include "core/settings/volumes.h"
#include "ui/ui.h"

namespace nook::arcade::sudoku {
namespace {

using namespace ui;

constexpr float kLoadDelay = 0.1f;
constexpr float kQuitWindowSeconds = 2.5f;
constexpr float kPressedIconScale = 1.2f;
constexpr float kStatusGap = 14;
constexpr float kStatusRadius = 32;
constexpr float kStatusIconSize = 56;
constexpr float kCaptionGap = 10;
/// As faint as the face of an inactive button.
constexpr float kInactiveCaptionOpacity = 0.6f;

/// Makes a button's icon swell while a finger is on it.
void PressedBtn(Button& button) {
  button.pointer().on_enter = [&](const PointerEvent&) {
    button.icon().SetScale(kPressedIconScale);
  };
  button.pointer().on_exit = [&](const PointerEvent&) { button.icon().SetScale(1); };
}

void AddStatusButton(Node& row, const char* name, const char* icon, Action action) {
  auto& button = row.Add<IconButton>(
      {.name = name, .width = kSmallestButton, .height = kSmallestButton}, icon, std::move(action));
  button.SetRadius(kStatusRadius);
  button.icon().SetSide(kStatusIconSize);
}

// Refers to widgets that the row keeps, so a Tool that is dropped, as for Undo, leaves them on the
// screen.
struct Tool {
  Button& button;
  Label& caption;
};

Tool AddTool(Node& row, const char* name, const char* icon, std::string caption, Action action) {
  Node& tool = row.AddColumn(kCaptionGap, {.width = kFill});
  auto& button = tool.Add<IconButton>({.name = name}, icon, std::move(action));
  button.SetSound("");
  PressedBtn(button);
  return {button, tool.Add<Label>(std::move(caption), kCaption)};
}

}  // namespace

SudokuMainMenu::SudokuMainMenu() : settings_(engine().store()) {
  BuildPage();
  BuildDialogs();
  ListenToBoard();
  Listen(engine().backgrounded, [] { Log::Info("On Application Pause"); });
  // These three share the quit prompt. The new game sheet and the settings dialog have back
  // actions of their own, which close them.
  for (Node* node : std::array<Node*, 3>{&top_bar_->way_out(), pause_dialog_, completed_dialog_}) {
    node->OnBack([this] { OnBackKey(); });
  }
}

void SudokuMainMenu::BuildPage() {
  auto& page = Add<Page>();
  top_bar_ = &page.Add<WalletBar>([this] { OnHomeButtonClicked(); }, "", "home");
  BuildStatusRow(page.AddRow(kStatusGap));
  rule_ = &page.Add<Label>("Put 1 to 9 in every row, column and box, once each.", kCaption);
  page.AddSpacer();
  // Must exist before BuildTools runs, because that ends in OfferHint, which asks the board about
  // the next hint.
  board_ = &page.Add<SudokuManager>();
  page.AddSpacer();
  BuildTools(page.AddRow(kGap));
  page.AddSpacer();
  keys_ = &page.Add<NumberDragHandler>([this](int digit) { board_->SetNumber(digit); });
}

void SudokuMainMenu::BuildStatusRow(Node& row) {
  level_label_ = &row.Add<Label>({.name = "Level", .width = kFill}, "", Left(kBody).OneLine());
  time_label_ = &row.Add<Label>({.name = "Time", .margin = {kStatusGap, 0}}, "", kBody.OneLine());
  AddStatusButton(row, "Pause", "pause", [this] { PauseGame(); });
  AddStatusButton(row, "Settings", "settings",
                  [this] { dialogs_->ShowDialog(DialogType::Settings); });
  auto& new_game = row.Add<Button>(
      {.name = "NewGame", .height = kSmallestButton}, "New",
      [this] { new_game_menu_->OpenNewMenu(); }, kGlass);
  new_game.SetRadius(kStatusRadius);
  new_game.label().SetFontSize(kNote.size);
}

void SudokuMainMenu::BuildTools(Node& row) {
  AddTool(row, "UndoButton", "undo", "Undo", [this] { board_->OnUndoAction(); });
  AddTool(row, "EraseButton", "backspace", "Erase", [this] { board_->EraserClick(); });
  pencil_ = &AddTool(row, "NotesButton", "edit", "Notes", [this] { OnPencilClicked(); }).button;
  const Tool hint = AddTool(row, "HintButton", "lightbulb", "", [this] { board_->GetHint(); });
  hint.button.icon().SetColor(kHint);
  hint_ = &hint.button;
  hint_caption_ = &hint.caption;
  OfferHint();
}

// The board decides what the next hint costs and whether it can be pressed. This runs again after
// a repaint or a change in the wallet, so the caption and the button follow both.
void SudokuMainMenu::OfferHint() {
  const NextPress next = board_->NextHint();
  hint_caption_->SetText(PricedText("Hint", next.cost));
  hint_caption_->SetOpacity(next.live ? 1 : kInactiveCaptionOpacity);
  hint_->SetEnabled(next.live);
}

void SudokuMainMenu::BuildDialogs() {
  const Action go_home = [this] { OnHomeButtonClicked(); };
  const Action restart = [this] { board_->RestartGame(); };
  pause_dialog_ =
      &Add<ui::Dialog>("☕", "Paused", "The clock has stopped, and your board is saved.");
  pause_dialog_->AddIconButton("home", go_home);
  pause_dialog_->buttons().Add<IconButton>("replay", restart, kMist);
  pause_dialog_->AddButton("Resume", [this] { ResumeGame(); });

  // The second action reads new_game_menu_ when it is pressed, not now, so the menu may be built
  // after this dialog.
  completed_dialog_ = &Add<GameCompletedDialog>(go_home, [this] { new_game_menu_->OpenNewMenu(); });
  new_game_menu_ = &Add<NewGameMenu>([this](GameModeType mode) { StartGame(mode); }, restart);

  dialogs_ = &Add<DialogController>();
  // The controller builds a new dialog each time it is asked for one and runs this on it, so the
  // toggles start from the options stored at that moment.
  dialogs_->SetTemplate(DialogType::Settings, [this](Dialog& dialog) {
    BuildSettings(dialog, settings_, [this] { UpdateTheme(); });
  });
  // The cells take new options and colours only when they are repainted.
  Listen(dialogs_->onDialogsClosed, [this] { board_->UpdateAllBlockUI(); });
  store_ = &Add<StoreController>();
  toast_ = &Add<ToastSuduKo>();
}

void SudokuMainMenu::ListenToBoard() {
  Listen(board_->loaded, [this] {
    // Either dialog may be up when a game loads, so both are closed without asking which. The
    // labels follow, since the mode, level and time may all be different.
    LeavePause();
    completed_dialog_->Close();
    UpdateModeUI();
    UpdateTimeUI();
  });
  Listen(board_->short_of_hints, [this] { store_->Open(); });
  Listen(board_->repainted, [this] { OfferHint(); });
  Listen(Wallet::Instance().changed, [this] { OfferHint(); });
  Listen(board_->won, [this](GameModeType mode, float seconds) {
    // Puts the new game sheet away so that it does not compete with the win dialog.
    new_game_menu_->CloseNewMenu();
    completed_dialog_->Show(mode, seconds, settings_.HighScoreTime(mode));
  });
}

void SudokuMainMenu::OnStart() {
  Volumes::ApplyStored();
  GTil::Init(*this);
  UpdateTheme();
  UpdateModeUI();
  UpdateTimeUI();
  Run(Tick());
  After(kLoadDelay, [this] {
    const bool left_paused = board_->LoadLastSave();
    // This must follow the load: the loaded handler closes the pause dialog and would take it down
    // again.
    if (left_paused) PauseGame();
  });
}

void SudokuMainMenu::StartGame(GameModeType mode) {
  const GameModeType playing = settings_.GameMode();
  // LoadNewGame takes no mode, so the choice goes into the settings first. If it returns false,
  // the old mode is put back, so that the settings do not name a mode that was never loaded.
  settings_.SetGameMode(mode);
  if (!board_->LoadNewGame()) settings_.SetGameMode(playing);
}

void SudokuMainMenu::PauseGame() {
  board_->SetPaused(true);
  // A completed board goes on to its win dialog, which neither of these may cover.
  if (board_->IsGameCompleted()) return;
  AdsManager::Instance().DisplayBigBannerAds();
  pause_dialog_->Open();
}

void SudokuMainMenu::ResumeGame() {
  LeavePause();
  board_->SetPaused(false);
}

// Takes down the banner and the dialog but leaves the board's paused state alone. Of the methods
// here only ResumeGame lifts that, so going home from a pause does not itself resume the game.
void SudokuMainMenu::LeavePause() {
  AdsManager::Instance().HideBigBanner();
  pause_dialog_->Close();
}

void SudokuMainMenu::OnPencilClicked() {
  board_->PencilClick();
  // Read after the click, so that the fill shows the new state.
  pencil_->SetFill(board_->PencilOn() ? kHint : kGlass);
}

void SudokuMainMenu::OnHomeButtonClicked() {
  LeavePause();
  engine().scenes().Load(kMainMenuScene);
}

// Quits on a second press within the window. After a press at 10.0 s, one at 12.0 s quits, while
// one at 13.0 s only shows the toast again and starts a new window from there.
void SudokuMainMenu::OnBackKey() {
  const double now = engine().real_time();
  if (last_pressed_time_ && now - *last_pressed_time_ <= kQuitWindowSeconds) {
    engine().Quit();
    return;
  }
  last_pressed_time_ = now;
  toast_->ShowMessage("Press back again to quit game");
}

// Adds one to the stored time on each pass, about a second of real time apart. A pause skips the
// addition but not the loop, so counting picks up again without a restart.
Step SudokuMainMenu::Tick() {
  while (true) {
    if (!settings_.IsGamePause()) settings_.SetGameTime(settings_.GameTime() + 1);
    UpdateTimeUI();
    co_await WaitReal(1);
  }
}

void SudokuMainMenu::UpdateModeUI() {
  // LastLoaded may be negative, which is treated as level 0. Levels count from 0 but are shown
  // from 1, so index 0 reads "Level 1" and is the only one to show the rule.
  const int level = std::max(board_->LastLoaded(), 0);
  top_bar_->SetTitle(std::string(NameOf(settings_.GameMode())));
  level_label_->SetText(fmt::format("Level {}", level + 1));
  rule_->SetActive(level == 0);
}

void SudokuMainMenu::UpdateTimeUI() { time_label_->SetText(GetTimeString(settings_.GameTime())); }

void SudokuMainMenu::UpdateTheme() {
  board_->UpdateTheme();
  keys_->SetTheme(kThemes[settings_.SelectedTheme()]);
}

}  // namespace nook::arcade::sudoku
