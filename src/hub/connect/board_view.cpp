/*
 * Draws a line puzzle from a board that it only reads, and turns touch positions into cells. The
 * cells are child nodes, which carry the tint and move in the wave, while one drawing callback
 * paints the lines and dots. LoadBoard must run when the level changes, since RefreshBoard indexes
 * cells and star flags by the present level. RefreshBoard in turn must follow a change of lines to
 * bring tints and stars up to date.
 */
#include "hub/connect/board_view.h"

#include "engine/graphics/canvas.h"
#include "engine/widgets/effects.h"
#include "hub/board/number_board.h"
#include "hub/widgets/skin.h"
#include "ui/look.h"

namespace nook::hub {
namespace {

constexpr Color kLineColors[] = {Color::Hex(0xFF4D5E), Color::Hex(0x35C4F0), Color::Hex(0xFFD93D),
                                 Color::Hex(0x2FCB6E), Color::Hex(0xFFFFFF), Color::Hex(0xFF8A2B),
                                 Color::Hex(0xFFA3D7), Color::Hex(0x5C8DFF), Color::Hex(0xCDF77E),
                                 Color::Hex(0xD257F2)};

// As shares of a cell's side.
constexpr float kCellGap = 0.05f;
constexpr float kCellRadius = 0.16f;
constexpr float kLineWidth = 0.34f;
constexpr float kDotRadius = 0.36f;
constexpr float kMarkSize = 0.42f;

constexpr float kGlowSide = 230;
constexpr float kWaveStepSeconds = 0.1f;
constexpr float kWaveBeatSeconds = 0.2f;
constexpr float kWaveMoveSeconds = 0.04f;
// Each cell shrinks, swells and settles, one step per beat. The last entry must be 1, or the cells
// would stay resized after the wave.
constexpr float kWaveScales[] = {0.95f, 1.05f, 1};

// Colours count from 1. The clamp also takes the 0 that ShowFinger passes when nothing is dragged,
// and a colour beyond the table gets the last entry.
Color LineColor(int color) { return kLineColors[std::clamp(color, 1, Count(kLineColors)) - 1]; }

}  // namespace

LineBoardView::LineBoardView(const LineBoard& board)
    : board_(board),
      cells_(Add({.width = kFill, .height = kFill})),
      glow_(Add<Box>({.width = kGlowSide, .height = kGlowSide, .at = Vec2{}}, kClear, kRound)) {
  SetSize(kSide, kSide);
  // The callback reads the board when it paints, so a Redraw is enough to show changed lines.
  Add<Drawing>({.width = kFill, .height = kFill}, [this](Canvas& canvas, Rect) {
    DrawLines(canvas);
    DrawDots(canvas);
  });
}

Vec2 LineBoardView::cell_size() const {
  const ConnectLevel& level = board_.level();
  // Five columns give cells 940 / 5 = 188 wide. Rows and columns may differ in number, so a cell
  // need not be square. A level must be loaded, as the sides are divisors.
  return Vec2{kSide, kSide} * Vec2{1.0 / level.columns, 1.0 / level.rows};
}

Vec2 LineBoardView::GetBlockPosition(int cell) const {
  const int columns = board_.level().columns;
  // The half cell leads to the centre. On a five by five board, cell 7 is column 2, row 1, and
  // lies at (470, 282).
  return (Vec2{cell % columns, cell / columns} + Vec2{0.5f, 0.5f}) * cell_size();
}

int LineBoardView::CellAt(Vec2 world) const {
  const Vec2 local = ToLocal(world);
  const ConnectLevel& level = board_.level();
  if (level.size() == 0 || !bounds().Contains(local)) return kNoCell;
  // Keeps a touch on the far edge in the last column: with five columns, 940 / 188 = 5 would be
  // one too many.
  const int column = std::min(static_cast<int>(local.x / cell_size().x), level.columns - 1);
  const int row = std::min(static_cast<int>(local.y / cell_size().y), level.rows - 1);
  return row * level.columns + column;
}

void LineBoardView::LoadBoard() {
  // A wave still running animates the cells, so it is stopped before they are destroyed.
  KillTweens();
  cells_.DestroyChildren();
  starred_.assign(board_.colors() + 1, false);
  ShowFinger(0, {});
  for (int cell = 0; cell < board_.level().size(); ++cell) {
    const Vec2 size = cell_size() * (1 - kCellGap);
    cells_.Add<Box>({.name = fmt::format("Cell{}", cell),
                     .width = size.x,
                     .height = size.y,
                     .at = GetBlockPosition(cell)},
                    kClear, size.x * kCellRadius);
  }
}

void LineBoardView::RefreshBoard(const SkinLook& skin) {
  const std::vector<Node*> cells = cells_.children();
  // Cells that a line has left since the last refresh must lose their tint, so the whole board is
  // reset first.
  for (Node* cell : cells) cell->SetColor(skin.empty_cell);
  for (int color = 1; color <= board_.colors(); ++color) {
    starred_[color] = board_.CheckIsConnected(color);
    // A single cell is not yet a line and gets no tint; DrawLines keeps to the same limit.
    if (Count(board_.line(color)) < 2) continue;
    for (const int cell : board_.line(color)) {
      cells[cell]->SetColor(LineColor(color).WithAlpha(skin.cell_tint));
    }
  }
  Redraw();
}

void LineBoardView::ShowFinger(int color, Vec2 world) {
  glow_.SetActive(color != 0);
  glow_.SetColor(LineColor(color).WithAlpha(0.3f));
  if (color != 0) glow_.SetPosition(ToLocal(world));
  Redraw();
}

void LineBoardView::CelebrateLine(int color) {
  // The line must not be empty. Once it is joined, its two ends are the dots.
  for (const int dot : {board_.line(color).front(), board_.line(color).back()}) {
    PlaySparks(*this, ToWorld(GetBlockPosition(dot)), LineColor(color), cell_size().x * 0.9f);
  }
}

Tween LineBoardView::PlayWave() {
  Sequence wave = NewSequence();
  const int columns = board_.level().columns;
  const std::vector<Node*> cells = cells_.children();
  for (int cell = 0; cell < Count(cells); ++cell) {
    Node& back = *cells[cell];
    // Cells on one diagonal move together. With five columns, cell 7 has 1 + 2 = 3 and starts
    // after 0.3 seconds; the last cell of a five by five board starts after 0.8.
    const int diagonal = cell / columns + cell % columns;
    float time = kWaveStepSeconds * static_cast<float>(diagonal);
    const Color flash = back.color().Lighter(0.3f).WithAlpha(0.85f);
    // Two yoyo loops go to the flash and back, so the cell ends in its own colour.
    wave.Insert(time, back.ColorTo(flash, kWaveBeatSeconds).Loops(2, Loop::kYoyo));
    for (const float scale : kWaveScales) {
      wave.Insert(time, back.ScaleTo(scale, kWaveMoveSeconds));
      time += kWaveBeatSeconds;
    }
  }
  return wave;
}

void LineBoardView::DrawLines(Canvas& canvas) const {
  for (int color = 1; color <= board_.colors(); ++color) {
    std::vector<Vec2> points;
    for (const int cell : board_.line(color)) points.push_back(GetBlockPosition(cell));
    if (points.size() < 2) continue;
    canvas.StrokePolyline(points, cell_size().x * kLineWidth, LineColor(color));
  }
}

void LineBoardView::DrawDots(Canvas& canvas) const {
  for (int color = 1; color <= board_.colors(); ++color) {
    // The dots come from the solution rather than the drawn line, so they show before anything has
    // been drawn.
    const Line& solution = board_.level().solution[color - 1];
    // The shorter side sets the size, which keeps the circles inside cells that are not square.
    const float side = std::min(cell_size().x, cell_size().y);
    const float mark = side * kMarkSize;
    for (const int dot : {solution.front(), solution.back()}) {
      const Vec2 centre = GetBlockPosition(dot);
      canvas.FillCircle(centre, side * kDotRadius, LineColor(color));
      if (starred_[color]) {
        canvas.DrawIcon("star", Rect::Around(centre, Vec2{mark, mark} * 1.2f), ui::kInk);
      } else {
        canvas.DrawText(std::string(1, static_cast<char>('A' + color - 1)), centre, mark, ui::kInk);
      }
    }
  }
}

}  // namespace nook::hub
