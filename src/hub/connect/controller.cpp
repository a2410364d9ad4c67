/*
 * Joins touches, the level model and the picture of a line puzzle. Press, drag and release become
 * cells for the model, and the changes reported by drag, release and a paid hint go to
 * OnLineChanged for the sound, the sparks, the guide's next step and the win. StartLevel loads the
 * model first and then has ReloadMaps rebuild the view from it. IsCanClick guards the input, and a
 * win is recorded before its wave starts.
 */
#include "hub/connect/controller.h"

#include "core/economy/wallet.h"
#include "hub/board/number_board.h"
#include "hub/connect/board_view.h"
#include "hub/connect/map_data.h"
#include "hub/connect/win_dialog.h"
#include "hub/dialogs/common_dialogs.h"
#include "hub/widgets/flourishes.h"
#include "hub/widgets/skin.h"
#include "ui/ui.h"

namespace nook::hub {
namespace {

constexpr char kRules[] =
    "Drag to join each pair of dots. Lines may not cross, and together they must fill every cell.";
constexpr char kGuideRules[] =
    "Follow the hand to join each pair of dots. Lines may not cross, and must fill every cell.";
constexpr char kCellsLeft[] = "All pairs are joined, but every cell must be filled too.";

constexpr float kHandRestSeconds = 0.2f;
/// A line sounds a little higher with every cell.
constexpr float kPitchPerCell = 0.025f;

struct HandMove {
  int cell;
  // Unused in the first entry, from which PlayHandAnimation takes only the position.
  float seconds;
};

/// The way that the guide's hand takes for each colour; the first cell is where it starts.
std::vector<HandMove> HandMovesFor(int color) {
  // The cells belong to the board of kGuideLevel and must change along with it. Only the corners
  // are listed: five cells to a row, colour 1 goes down from 19 to 24, left to 20 and up to 15.
  switch (color) {
    case 1:
      return {{19, 0}, {24, 0.4f}, {20, 1.4f}, {15, 0.3f}};
    case 2:
      return {{16, 0}, {6, 0.5f}, {8, 0.5f}};
    case 3:
      return {{13, 0}, {14, 0.4f}, {4, 0.8f}, {0, 1.3f}, {10, 0.6f}};
    case 4:
      return {{12, 0}, {17, 0.4f}, {18, 0.5f}};
    default:
      return {};
  }
}

}  // namespace

G3BoardManager::G3BoardManager(Hub& hub)
    : GameScreen(Layout::Column(ui::kGap)), hub_(hub), model_(hub) {
  title_ = &Add<Label>({.name = "Level"}, "", ui::kTitle);
  advice_ = &Add<Label>({.name = "Advice", .height = 110}, "", ui::kNote);
  Node& tray = Add<FitBox>({.height = kFill}).Add<ui::Tray>(Layout::Stack(22));
  // The view keeps a reference to the model's board. The model assigns new levels to that same
  // object, so the reference stays valid.
  view_ = &tray.Add<LineBoardView>({.name = "Board"}, model_.board());
  finger_ = &view_->Add<GuideFinger>({.at = Vec2{}});
  hint_ = &Add<ui::PricedButton>(
      {.name = "Hint", .width = 560}, "Hint", G3BoardGenerator::kHintPrice,
      [this] { OnClickPrompted(); }, ui::kHint, "lightbulb", GemsText);
  OfferHint();
  // The offer depends on the player's gems, so a change in the wallet must renew it even when the
  // board stands still.
  Listen(Wallet::Instance().changed, [this] { OfferHint(); });

  view_->SetTouchRole(TouchRole::kArea);
  PointerHandlers& touch = view_->pointer();
  touch.carried = false;
  touch.drag_threshold = 0;
  touch.on_press = [this](const PointerEvent& event) { CheckMouseClick(event.position); };
  touch.on_drag = [this](const PointerEvent& event) { CheckMouseDrop(event.position); };
  touch.on_release = [this](const PointerEvent& event) { CheckMouseUp(event.position); };
  FollowSkin(*this, hub, [this](const SkinLook& skin) { view_->RefreshBoard(skin); });
}

void G3BoardManager::StartNewGame(int level) {
  // A won level's wave and dialog are not swept away by a new start.
  if (!victory_.running()) StartLevel(level);
}

bool G3BoardManager::StartLevel(int level) {
  if (!model_.StartNewGame(level)) return false;
  // Dropped only after the model has accepted the level, so a failed start leaves a won board
  // closed to touches.
  is_victory_ = false;
  ReloadMaps();
  return true;
}

void G3BoardManager::ReloadMaps() {
  title_->SetText(fmt::format("Level {}", model_.record()->Level));
  // The order matters: RefreshBoard colours the cells that LoadBoard creates.
  view_->LoadBoard();
  RefreshBoard();
  PlayHandAnimation();
}

void G3BoardManager::DestroyMap() {
  // The model is emptied first, so that LoadBoard finds no cells to build and OfferHint sees that
  // there is no board.
  model_.DestroyMap();
  view_->LoadBoard();
  OfferHint();
  finger_->Stop();
  hub_.player.SetSavedGameID(GameId::kNone);
  hub_.player.ResetConsumeCount();
}

void G3BoardManager::OnClickReturn() {
  if (!IsCanClick()) return;
  // IsCanClick has made sure that a record exists.
  const LevelModel& level = *model_.record();
  const auto home = [this] {
    DestroyMap();
    engine().scenes().Load(kMainMenuScene);
  };
  ShowPause(hub_, "Level", level.Level,
            {.home = home, .restart = [this, id = level.ID] { StartLevel(id); }});
}

bool G3BoardManager::IsCanClick() const {
  // The victory flag covers the time of the wave, when the win dialog is not up yet.
  return HasBoard() && !is_victory_ && !hub_.dialogs.IsShow();
}

void G3BoardManager::CheckMouseClick(Vec2 world) {
  if (!IsCanClick()) return;
  model_.CheckClickPos(view_->CellAt(world));
  RefreshBoard();
  // Asked after the press: a touch that starts no line leaves the colour at 0, which hides the
  // glow.
  view_->ShowFinger(model_.dragged_color(), world);
}

void G3BoardManager::CheckMouseDrop(Vec2 world) {
  if (!IsCanClick()) return;
  view_->ShowFinger(model_.dragged_color(), world);
  const LineChange change = model_.CheckDropPos(view_->CellAt(world));
  OnLineChanged(model_.dragged_color(), change);
}

void G3BoardManager::CheckMouseUp(Vec2 world) {
  view_->ShowFinger(0, world);
  // Read before CheckUpPos, which sets the dragged colour back to 0.
  const int color = model_.dragged_color();
  // The model hears of the release even while input is refused, then with kNoCell, so that no drag
  // stays open.
  OnLineChanged(color, model_.CheckUpPos(IsCanClick() ? view_->CellAt(world) : kNoCell));
  // After a winning move OnLineChanged has already refreshed the board, and another refresh would
  // write over the colours that the wave animates.
  if (!is_victory_) RefreshBoard();
}

void G3BoardManager::OnClickPrompted() {
  if (!IsCanClick()) return;
  // Looked up before the hint is drawn, because afterwards that line is no longer the missing one.
  const int color = model_.board().GetNeedTipsColor();
  OnLineChanged(color, model_.GetPrompted());
}

void G3BoardManager::OnLineChanged(int color, LineChange change) {
  if (change == LineChange::kNone || change == LineChange::kShortened) return;
  // A line of six cells sounds at 1 + 0.025 * 6 = 1.15.
  const auto length = static_cast<float>(model_.board().line(color).size());
  PlaySfx("sound_eff_click_2", 1 + kPitchPerCell * length);
  if (change != LineChange::kJoined) return;
  RefreshBoard();
  view_->CelebrateLine(color);
  // The model has already moved its guide on, so this shows the way of the next colour, or stops
  // the hand after the last.
  PlayHandAnimation();
  if (!model_.board().CheckIsVictory()) return;
  // The win is this move's: the wave and the dialog that follow only show it.
  victory_ = Run(ShowVictory(G3WinDialog::RecordWin(hub_, *model_.record())));
}

void G3BoardManager::RefreshBoard() {
  view_->RefreshBoard(LookOfSkin(hub_.player.GetLocalSkinID()));
  const LineBoard& board = model_.board();
  const bool cells_left = board.AreAllConnected() && !board.CheckIsVictory();
  const char* rules = model_.guide_color() != 0 ? kGuideRules : kRules;
  advice_->SetText(cells_left ? kCellsLeft : rules);
  advice_->SetColor(cells_left ? ui::kHint : ui::kSoftWhite);
  OfferHint();
}

void G3BoardManager::OfferHint() {
  // Without the whole price a press does nothing at all.
  const LineBoard& board = model_.board();
  const bool missing_a_line =
      HasBoard() && !board.CheckIsVictory() && board.GetNeedTipsColor() != 0;
  hint_->Offer({.live = missing_a_line && hub_.player.isFullGEM(G3BoardGenerator::kHintPrice),
                .cost = G3BoardGenerator::kHintPrice});
}

void G3BoardManager::PlayHandAnimation() {
  std::vector<GuideFinger::Stroke> strokes;
  for (const HandMove& move : HandMovesFor(model_.guide_color())) {
    strokes.push_back({view_->GetBlockPosition(move.cell), move.seconds});
  }
  // Outside the guide level the colour is 0 and has no moves. Returning here also keeps front()
  // below from being called on an empty list.
  if (strokes.empty()) return finger_->Stop();
  finger_->Trace(strokes.front().to, {strokes.begin() + 1, strokes.end()}, kHandRestSeconds);
}

Step G3BoardManager::ShowVictory(G3WinDialog::Award award) {
  // Set before the first wait, so that touches are refused while the wave runs.
  is_victory_ = true;
  view_->ShowFinger(0, {});
  PlaySfx("sound_eff_star_2");
  co_await view_->PlayWave();

  hub_.dialogs.show<G3WinDialog>(DialogManager::BackKey::kIgnored, hub_, *this, *model_.record(),
                                 award);
}

}  // namespace nook::hub
