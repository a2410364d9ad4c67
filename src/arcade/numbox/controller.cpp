/*
 * Shows the number box game and turns taps into moves. The rules live in game_; this class keeps
 * one picture per tile, found by tile id, and after each change brings the pictures in line with
 * the rules. A looping step lets tiles fall and clears matches. A tap sends the first token flying
 * to a tile, and only when it lands is the token spent, the board redrawn and another loop
 * started.
 */
#include "arcade/numbox/controller.h"

#include "ui/ui.h"

namespace nook::arcade::numbox {
namespace {

using namespace ui;

constexpr float kFilleTime = 0.1f;
constexpr float kClearSeconds = 0.1f;
constexpr float kFlightSeconds = 0.3f;
constexpr float kPressedScale = 0.9f;

constexpr float kPitch = 188;
constexpr float kTileSide = kPitch - 14;
constexpr float kFrame = 22;
// Five pitches of 188 and a frame of 22 on both sides: 940 + 44 = 984.
constexpr float kBoardSide = kSide * kPitch + 2 * kFrame;

constexpr float kTokenSide = 112;
constexpr float kFirstTokenScale = 2;
constexpr Vec2 kFirstSlot{kBoardSide / 2 + 1.1f * kPitch, kBoardSide + 190};
constexpr Vec2 kSecondSlot = kFirstSlot - Vec2{200, 0};
constexpr Vec2 kSlotStep{-128, 0};
// The first token is drawn at twice its size of 112, so it reaches 112 below its centre.
constexpr float kTableHeight = kFirstSlot.y + kTokenSide;

constexpr std::array kFaceColors{Color::Hex(0xFFFFFF), Color::Hex(0x8ADCF7), Color::Hex(0x7CE8AE),
                                 Color::Hex(0xFFB072), Color::Hex(0xF9A3D2), Color::Hex(0xC9ABFF),
                                 Color::Hex(0xF7EB8A)};

// Cells count upwards but the screen counts downwards, so y is turned over. Cell {0, 0} has its
// centre at (116, 868). Row kSide, one above the board, comes out at y = -72, where the clipped
// board hides new tiles.
Vec2 CentreOf(Cell cell) {
  return Vec2{kFrame, kFrame} + Vec2{cell.x + 0.5f, kSide - cell.y - 0.5f} * kPitch;
}

}  // namespace

NumberBoxController::NumberBoxController() : game_(engine().random()) {
  auto& page = Add<Page>();
  page.Add<TopBar>([this] { engine().scenes().Load(kMainMenuScene); }, "Number box", "home");
  page.Add<Label>(
      "Tap a tile to add the big token to it. Three equal tiles in a line or an L clear, and earn "
      "a token.",
      kNote);
  Node& table =
      page.Add<FitBox>({.height = kFill}).Add({.width = kBoardSide, .height = kTableHeight});
  board_ = &table.Add<Tray>({.height = kBoardSide, .align = Align::kTop}, Layout::Stack());
  board_->SetWidth(kBoardSide);
  board_->SetClips(true);
  BuildQueue(table);
  ShowTokens();
}

void NumberBoxController::BuildQueue(Node& table) {
  status_ =
      &table.Add<Label>({.at = kFirstSlot.WithX(kBoardSide / 2)}, "No tokens left", kButtonText);
  for (int i = kMaxTokens - 1; i >= 0; --i) {
    const Vec2 slot = i == 0 ? kFirstSlot : kSecondSlot + kSlotStep * static_cast<float>(i - 1);
    tokens_[i] =
        &table.Add<ui::Tile>({.width = kTokenSide, .height = kTokenSide, .at = slot}, "", kHint);
  }
  tokens_.front()->SetScale(kFirstTokenScale);
}

// Each pass makes one move: tiles fall by a row, or, once nothing can fall, matches are cleared.
// The gaps left by a clearing are filled in the passes that follow.
Step NumberBoxController::FillAll() {
  while (true) {
    co_await Wait(kFilleTime);
    if (!game_.Fill()) game_.ClearALLMatch();
    ShowBoard();
    ShowTokens();
  }
}

void NumberBoxController::ShowBoard() {
  // Drops the pictures of tiles that have left the game. The entry goes at once while the picture
  // lives on to shrink, so it must stop taking taps first.
  std::erase_if(tiles_, [this](const auto& entry) {
    if (game_.Find(entry.first)) return false;
    Node& view = *entry.second.view;
    view.SetInteractable(false);
    view.ScaleTo(0, kClearSeconds).OnComplete([&view] { view.Destroy(); });
    return true;
  });
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) ShowTile({x, y});
  }
}

void NumberBoxController::ShowTile(Cell cell) {
  const numbox::Tile& tile = game_.At(cell);
  if (tile.empty()) return;
  if (!tiles_.contains(tile.id)) {
    // Recorded as lying above the board, so that the comparison below sees a move and slides the
    // new tile in.
    tiles_[tile.id] = {&CreateTile(tile.id, cell.x), {cell.x, kSide}, {}};
  }
  NumberObj& shown = tiles_[tile.id];
  shown.view->SetText(std::to_string(tile.face));
  // Faces start at 1 and the seven colours repeat: face 8 gives 7 % 7 = 0, the first colour again.
  shown.view->SetFill(kFaceColors[(tile.face - 1) % kFaceColors.size()]);
  if (std::exchange(shown.cell, cell) == cell) return;
  shown.slide.Kill();
  shown.slide = shown.view->MoveTo(CentreOf(cell), kFilleTime);
}

ui::Tile& NumberBoxController::CreateTile(int id, int column) {
  auto& view = board_->Add<ui::Tile>(
      {.width = kTileSide, .height = kTileSide, .at = CentreOf({column, kSide})});
  view.pointer().on_press = [&view](const PointerEvent&) { view.SetScale(kPressedScale); };
  // Remembers the id, not the cell, because the tile may fall before it is tapped.
  view.pointer().on_release = [this, &view, id](const PointerEvent&) {
    view.SetScale(1);
    AddNumber(id);
  };
  return view;
}

void NumberBoxController::ShowTokens() {
  const std::vector<int>& queue = game_.tokens();
  for (int i = 0; i < kMaxTokens; ++i) {
    tokens_[i]->SetActive(IsIndex(queue, i));
    if (IsIndex(queue, i)) tokens_[i]->SetText(fmt::format("+{}", queue[i]));
  }
  status_->SetActive(queue.empty());
}

void NumberBoxController::AddNumber(int tile_id) {
  if (game_.tokens().empty()) return Log::Info("游戏已经失败！！！");
  const std::optional<Cell> cell = game_.Find(tile_id);
  if (!cell) return;
  chosen_tile_ = tile_id;
  Node& token = *tokens_.front();
  token.KillTweens();
  token.MoveTo(CentreOf(*cell), kFlightSeconds).From(kFirstSlot);
  After(kFlightSeconds, [this] { OnComplete1(); });
}

void NumberBoxController::OnComplete1() {
  tokens_.front()->KillTweens();
  tokens_.front()->SetPosition(kFirstSlot);
  const std::optional<int> sum = game_.AddNumber(chosen_tile_);
  // The tile may have been cleared during the flight; then no token is spent.
  if (!sum) return;
  Log::Info("{}", *sum);
  ShowBoard();
  ShowTokens();
  Pulse(*tiles_.at(chosen_tile_).view);
  if (game_.tokens().empty()) return Log::Info("游戏失败！！！！");
  // Every token spent adds a loop to those that run already, so the board speeds up.
  Run(FillAll());
}

}  // namespace nook::arcade::numbox
