/*
 * Runs the sudoku session: it loads levels, passes the player's input to the board and repaints
 * the cells. An edit changes the board first; SaveSudoku() then stores the whole game and calls
 * UpdateAllBlockUI(), which repaints and starts the win sequence once the grid is complete. The
 * reveal of a new board and the win sequence share one task handle, so one has to be killed before
 * the other takes over. Both set the stored pause flag to hold the clock while they run.
 */
#include "arcade/sudoku/sudoku_manager.h"

#include "core/economy/wallet.h"
#include "core/settings/static_datas.h"
#include "engine/engine.h"

namespace nook::arcade::sudoku {
namespace {

/// Between the rows of the reveal, and between the rings of the win ripple.
constexpr float kRippleStepSeconds = 0.05f;
constexpr float kWinDialogDelay = 0.7f;

/// Which square ring round `centre` the cell lies on.
int RingOf(int cell, int centre) {
  // The larger of the row and column distances makes the rings square. Round cell 40, the middle,
  // cell 0 is 4 rows and 4 columns away and lies on ring 4.
  return std::max(std::abs(RowOf(cell) - RowOf(centre)),
                  std::abs(ColumnOf(cell) - ColumnOf(centre)));
}

}  // namespace

SudokuManager::SudokuManager()
    : settings_(engine().store()), grid_(Add<BlockGrid>([this](int cell) { OnBlockClick(cell); })) {
  for (GameModeType mode : kModes) {
    // Counting probes the assets file by file, so it is done once here and the totals serve as the
    // bounds for stored levels.
    level_totals_[static_cast<size_t>(mode)] = CountLevels(engine().assets(), mode);
  }
  UpdateTheme();
  UpdateAllBlockUI();
}

int SudokuManager::LastLoaded() const {
  return settings_.LastLoaded(level_totals_[static_cast<size_t>(settings_.GameMode())]);
}

bool SudokuManager::LoadLastSave() {
  const int level = LastLoaded();
  // A saved board is used only with a valid last level, since LoadGame() stores both together.
  const std::optional<DataGame> saved = level == kNoLevel ? std::nullopt : settings_.SavedGame();
  if (!saved) {
    RestartGame();
    return false;
  }
  // Read before loading, because the reveal that LoadGame() starts for an unpaused board sets this
  // flag itself.
  const bool paused = settings_.IsGamePause();
  LoadGame(*saved, level);
  return paused;
}

bool SudokuManager::LoadNewGame() {
  // kNoLevel is -1, so a first game gets level 0. After the last level the count starts over: with
  // 50 levels, 49 is followed by 0.
  const int next = LastLoaded() + 1;
  return LoadGame(next < level_totals_[static_cast<size_t>(settings_.GameMode())] ? next : 0);
}

void SudokuManager::RestartGame() { LoadGame(std::max(LastLoaded(), 0)); }

bool SudokuManager::LoadGame(int level) {
  const GameModeType mode = settings_.GameMode();
  Log::Info("{} Level  {}", NameOf(mode), level);
  DataGame game;
  try {
    game = engine().assets().Read<DataGame>(LevelPath(mode, level));
  } catch (const DataError& error) {
    Log::Error("{}", error.what());
    // The board keeps its cells and its time, and the next new game goes on past this level.
    settings_.SetLastLoaded(level);
    return false;
  }
  // The old sequence has to end before the flag is cleared, and the flag has to be clear before
  // the board is loaded, since it decides there whether the reveal runs.
  EndSequence();
  settings_.SetGameTime(0);
  settings_.SetGamePause(false);
  LoadGame(game, level);
  return true;
}

void SudokuManager::LoadGame(const DataGame& game, int level) {
  board_.Load(game);
  has_level_ = true;
  settings_.SetLastLoaded(level);
  SaveSudoku();
  loaded.Emit();
  // A board that was saved while paused gets no reveal and stays covered.
  if (!settings_.IsGamePause()) sequence_ = Run(PlayNewGameAnimation());
}

void SudokuManager::OnBlockClick(int cell) {
  if (!has_level_) return;
  board_.Select(cell);
  UpdateAllBlockUI();
}

void SudokuManager::SetNumber(int digit) {
  if (!board_.CanEditSelected()) return;
  if (pencil_on_) {
    PlaySound("sound_edit_note");
    board_.ToggleNote(digit);
  } else if (board_.SetNumber(digit, settings_.IsOn(Option::AutoRemoveNotes))) {
    PlaySound("sound_edit_value");
  }
  SaveSudoku();
}

void SudokuManager::PencilClick() {
  pencil_on_ = !pencil_on_;
  UpdateAllBlockUI();
  PlaySound(pencil_on_ ? "sound_pencil_on" : "sound_pencil_off");
}

void SudokuManager::EraserClick() {
  if (!board_.CanEditSelected()) return;
  board_.Erase();
  SaveSudoku();
}

void SudokuManager::GetHint() {
  // The shortage is checked before the cell, so the signal goes out even when the selected cell
  // could not take a hint.
  if (StaticDatas::HintsInfo() < kHintCost) {
    short_of_hints.Emit();
    return;
  }
  if (!board_.CanHintSelected()) return;
  // Hints are spent only after the cell is known to accept one.
  Wallet::SpendHints(kHintCost);
  board_.RevealAnswer(settings_.IsOn(Option::AutoRemoveNotes));
  SaveSudoku();
}

ui::NextPress SudokuManager::NextHint() const {
  // Mirrors the checks in GetHint(): the button is also live when hints are short, because that
  // press emits short_of_hints.
  return {.live = StaticDatas::HintsInfo() < kHintCost || board_.CanHintSelected(),
          .cost = kHintCost};
}

void SudokuManager::OnUndoAction() {
  if (board_.Undo()) SaveSudoku();
}

void SudokuManager::SetPaused(bool paused) {
  // A reveal left running would clear the pause flag at its end and undo the value set here.
  EndSequence();
  settings_.SetGamePause(paused);
  UpdateAllBlockUI();
}

void SudokuManager::SaveSudoku() {
  settings_.SetSavedGame(board_.game());
  UpdateAllBlockUI();
}

void SudokuManager::PlaySound(std::string_view name) const {
  if (settings_.IsOn(Option::IsSound)) nook::PlaySound(name);
}

void SudokuManager::UpdateTheme() { grid_.SetTheme(CurrentTheme()); }

void SudokuManager::UpdateAllBlockUI() {
  const Theme& colors = CurrentTheme();
  const Grid digits = board_.game().Digits();
  const bool show_clashes = settings_.IsOn(Option::HighlightDuplicate);
  const bool covered = settings_.IsGamePause();
  for (int cell = 0; cell < kCellCount; ++cell) {
    const DataBlock& data = board_.block(cell);
    const bool clashes = show_clashes && IsWoungInput(digits, cell);
    const Color entered = clashes ? colors.wroungNumColor : colors.rightNumColor;
    Block& block = grid_.block(cell);
    block.UpdateUI(data, BackgroundOf(cell, clashes),
                   data.canEdit ? entered : colors.defultNumColor, colors.hintNumColor);
    // The reveal sets the pause flag only to stop the clock, and moves the covers itself.
    if (!revealing_) block.SetCover(covered ? std::optional(colors.boxNormalColor) : std::nullopt);
  }
  repainted.Emit();
  // Completion is judged from the digits alone, so it does not depend on whether clashes are
  // highlighted.
  if (!sudoku::IsGameCompleted(digits)) return;
  sequence_.Kill();
  sequence_ = Run(ShowGameOverPopup());
}

Color SudokuManager::BackgroundOf(int cell, bool clashes) const {
  const std::optional<int> selected = board_.CurrentSelected();
  // The order sets the priority: a clash shows even on the selected cell, and the selection wins
  // over the highlight for peers and equal digits.
  if (clashes) return CurrentTheme().boxWithWorngNum;
  if (!selected) return CurrentTheme().boxNormalColor;
  if (cell == *selected) return CurrentTheme().boxSelectedColor;
  const int digit = board_.block(cell).num;
  // Empty cells are left out, or selecting one would highlight all the others as the same digit.
  const bool same_digit = digit != 0 && digit == board_.block(*selected).num &&
                          settings_.IsOn(Option::HighlightIdenticalNumbers);
  return same_digit || ArePeers(cell, *selected) ? CurrentTheme().boxHighlight
                                                 : CurrentTheme().boxNormalColor;
}

void SudokuManager::EndSequence() {
  sequence_.Kill();
  // A killed reveal never reaches its own reset, and while this is set repaints leave the covers
  // alone. The pause flag is left to the caller.
  revealing_ = false;
  for (int cell = 0; cell < kCellCount; ++cell) grid_.block(cell).CancelFlash();
}

void SudokuManager::BlockAnimUpperBg(int cell) {
  grid_.block(cell).Flash(CurrentTheme().darkColor, CurrentTheme().boxNormalColor);
}

Step SudokuManager::PlayNewGameAnimation() {
  revealing_ = true;
  settings_.SetGamePause(true);
  // Nine rows at 0.05 seconds each hold the clock for about 0.45 seconds.
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) BlockAnimUpperBg(row * kSide + column);
    co_await Wait(kRippleStepSeconds);
  }
  settings_.SetGamePause(false);
  revealing_ = false;
}

Step SudokuManager::ShowGameOverPopup() {
  // Copied before the first wait, so that the signal at the end reports the mode and time of the
  // win itself.
  const Win win{settings_.GameMode(), settings_.GameTime()};
  // Has to be read before DeSelectAll(). Without a selection the ripple starts from the top left
  // cell.
  const int centre = board_.CurrentSelected().value_or(0);
  // The best time is the winning digit's; the ripple and the dialog only show it.
  settings_.RecordTime(win.mode, win.seconds);
  // The win may have replaced a reveal in progress, whose own reset then never runs.
  revealing_ = false;
  settings_.SetGamePause(true);
  board_.DeSelectAll();
  // Ring 8 is reached only from an edge, as from cell 0 to cell 80. From the middle the rings past
  // 4 are empty but still take their wait, so the dialog delay begins after the same time for
  // every centre.
  for (int ring = 0; ring < kSide; ++ring) {
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (RingOf(cell, centre) == ring) BlockAnimUpperBg(cell);
    }
    co_await Wait(kRippleStepSeconds);
  }
  co_await Wait(kWinDialogDelay);
  PlaySound("GameWin");
  won.Emit(win.mode, win.seconds);
}

}  // namespace nook::arcade::sudoku
