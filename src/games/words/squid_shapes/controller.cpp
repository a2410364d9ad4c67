#include "games/words/squid_shapes/controller.h"

#include <numeric>

#include "core/settings/volumes.h"
#include "engine/base/log.h"
#include "games/words/plain/frame.h"
#include "games/words/squid_shapes/piece.h"

namespace nook::words {
namespace {

constexpr Ending kEnding{.wait = 0.5f, .panel_delay = 0.5f};
constexpr float kGap = SquidDragItem::kGap;
constexpr float kCellPitch = 148;
// The pieces of a crowded tray are a little smaller.
constexpr int kMostLargePieces = 5;
constexpr float kLargeTrayPitch = 136;
constexpr float kSmallTrayPitch = 116;
constexpr float kTrayGap = 20;

int RowsOf(const SquidShapeData& shape) {
  return 1 - std::ranges::min(BoxesOf(shape.ShapeType), {}, &SquidBox::down).down;
}

/// Pieces go from a tray onto a board. One that fits stays; in its own place it becomes letters.
class SquidController : public PlainPuzzle<SquidLevelData> {
 public:
  SquidController()
      : PlainPuzzle({.counts_down = false, .stores_progress = false, .is_typed = false}) {
    AddStartOverButton("Reset", [this] { BeginQuestion(); });
  }

 private:
  const SquidQuestions& puzzle() const { return level().question; }

  void CreateQuestion() override {
    state_.emplace(puzzle());
    CreateGrid();
    SetDragItems();
  }

  // With the tallest first, the pieces pack into the fewest rows.
  void SetDragItems() {
    const std::vector<SquidShapeData>& shapes = puzzle().dragShapes;
    std::vector<int> order(shapes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{},
                             [&](int piece) { return RowsOf(shapes[piece]); });
    spots_.resize(shapes.size());
    Node& tray = board().Add({.name = "Tray"}, Layout::Wrap(kTrayGap));
    const float pitch = Count(shapes) <= kMostLargePieces ? kLargeTrayPitch : kSmallTrayPitch;
    for (const int index : order) CreatePiece(index, tray, pitch);
  }

  // The seats of the pieces are a second grid over the cells, so that no cell hides a piece.
  void CreateGrid() {
    auto& zone = board().Add<FitBox>({.height = kFill}).Add<ui::Tray>(Layout::Stack(ui::kGap / 2));
    zone.SetRadius(ui::kTileRadius);
    TakeDrops(zone, [this](SquidDragItem& piece) { Seat(piece); });
    const Layout grid = Layout::Grid(puzzle().width(), 0, {kCellPitch, kCellPitch});
    Node& cells = zone.Add({.name = "Grid"}, grid);
    Node& seats = zone.Add(grid);
    cells_.clear();
    seats_.clear();
    for (const std::string& letter : puzzle().table.RowByRow()) {
      const int index = Count(cells_);
      Node& cell =
          cells.Add({.name = fmt::format("newDropSlot_{}", index)}, Layout::Stack(kGap / 2));
      TakeDrops(cell, [this, index](SquidDragItem& piece) { Drop(piece, index); });
      cells_.push_back(&cell);
      seats_.push_back(&seats.Add(Layout::Stack(kGap / 2)));
      if (letter.empty()) {
        cell.Add<ui::Slot>({.width = kFill, .height = kFill});
      } else {
        WriteLetter(index, letter);
      }
    }
  }

  // The piece's spot in the tray is as large as its shape, with a seat where the anchor goes.
  void CreatePiece(int index, Node& tray, float pitch) {
    const SquidShapeData& shape = puzzle().dragShapes[index];
    const std::vector<SquidBox> boxes = BoxesOf(shape.ShapeType);
    const auto [left, right] = std::ranges::minmax(boxes, {}, &SquidBox::right);
    const Vec2 size = Vec2{right.right - left.right + 1, RowsOf(shape)} * pitch;
    const Vec2 anchor = Vec2{-left.right, RowsOf(shape) - 1} * pitch + Vec2{pitch, pitch} / 2;
    Node& spot = tray.Add<Box>(ui::kGlass, ui::kTileRadius, Layout::Stack(kGap))
                     .Add({.width = size.x, .height = size.y});
    spots_[index] =
        &spot.Add({.width = pitch, .height = pitch, .at = anchor}, Layout::Stack(kGap / 2));
    auto& piece = spots_[index]->Add<SquidDragItem>(index, shape);
    piece.carried_width = [this] {
      return seats_.front()->WorldRect().width * (1 - kGap / kCellPitch);
    };
    piece.on_let_go = [this, &piece] { SetToBoardPosition(piece); };
  }

  // Back to its spot in the tray, where it holds no cells.
  void SetToBoardPosition(SquidDragItem& piece) {
    state_->ReturnToTray(piece.index());
    Seat(piece);
  }

  static void TakeDrops(Node& node, std::function<void(SquidDragItem&)> take) {
    node.SetTouchRole(TouchRole::kArea);
    node.pointer().on_drop = [take = std::move(take)](const PointerEvent& event) {
      if (auto* piece = dynamic_cast<SquidDragItem*>(event.dragged)) take(*piece);
    };
  }

  // Sends the piece to where the rules have it: after a refused drop, that is where it came from.
  void Seat(SquidDragItem& piece) {
    const std::optional<int> anchor = state_->AnchorOf(piece.index());
    piece.SitIn(anchor ? *seats_[*anchor] : *spots_[piece.index()]);
  }

  void Drop(SquidDragItem& piece, int cell) {
    if (state_->Place(piece.index(), cell)) PlaySound("Drop");
    if (!state_->IsTaken(piece.index())) return Seat(piece);
    ValueMatched(piece);
  }

  // The piece is in its own place, and turns into letters of the board.
  void ValueMatched(SquidDragItem& piece) {
    const std::vector<int> cells = state_->CellsOf(piece.index());
    const Texts& letters = puzzle().dragShapes[piece.index()].squidBoxDatas;
    for (int box = 0; box < Count(cells); ++box) {
      StaticDatas::DoImageColor(WriteLetter(cells[box], letters[box]), ui::kWrong, ui::kHint,
                                ui::kRight);
    }
    piece.Destroy();
    PlayFeedback("Correct");
    if (!state_->IsComplete()) return;
    Log::Debug("Game Completed");
    FinishQuestion(kEnding);
  }

  Node& WriteLetter(int cell, const std::string& letter) {
    cells_[cell]->DestroyChildren();
    return cells_[cell]->Add<ui::Tile>({.width = kFill, .height = kFill}, letter, ui::Tile::kGiven);
  }

  std::optional<SquidBoard> state_;
  std::vector<Node*> cells_;
  std::vector<Node*> seats_;
  std::vector<Node*> spots_;
};

}  // namespace

GameModule SquidShapesGame() { return PlainModule<SquidController>(); }

}  // namespace nook::words
