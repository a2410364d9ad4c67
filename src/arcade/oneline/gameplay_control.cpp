/*
 * Shows the board and turns finger movement into changes of the line. A press on the head begins a
 * drag, the drag is walked in short strides, and each newly reached cell goes to the rules, which
 * accept or refuse it. An accepted change plays a sound, recolours the cells and looks for a win.
 * The cells are pooled blocks indexed by cell number, while the line is one drawing made from the
 * shared line, drag and scale state, so a change to that state needs a redraw. Clearing comes
 * before each new board.
 */
#include "arcade/oneline/gameplay_control.h"

#include <numeric>

#include "engine/base/lists.h"
#include "engine/engine.h"
#include "engine/graphics/canvas.h"
#include "ui/surfaces.h"

namespace nook::arcade::oneline {
namespace {

// Any line may meet any wall, so the lines are all bright and the walls all dark.
constexpr std::array kLineColors{Color::Hex(0xFF7A2F), Color::Hex(0x14AEEA), Color::Hex(0xF554AB),
                                 Color::Hex(0x1FC273), Color::Hex(0xFF4F64), Color::Hex(0x9468FF),
                                 Color::Hex(0x10BDB5), Color::Hex(0xF5A800)};
constexpr std::array kWallColors{Color::Hex(0x1B1554), Color::Hex(0x142358), Color::Hex(0x291554),
                                 Color::Hex(0x1D2046)};
constexpr Color kCellColor = Color::Hex(0xF4F2FF);
constexpr float kDarkening = 20.0f / 255;
/// How far a cell under the line is from the line's colour towards white.
constexpr float kCoveredTint = 0.62f;

constexpr int kPooledCells = 100;
constexpr float kLargestScale = 2.05f;
constexpr float kCellSize = 160;
constexpr float kCellGap = 12;
constexpr float kCellRadius = 28;
constexpr float kCellLip = 10;
constexpr float kLipShade = 0.2f;
constexpr float kWallCross = 18;
constexpr float kWallCrossWidth = 9;
constexpr Color kWallCrossColor = kWhite.WithAlpha(0.14f);

constexpr float kLineWidth = 68;
constexpr Vec2 kLineLift{0, -8};
constexpr float kCoreWidth = 10;
constexpr float kEndRadius = 52;
constexpr float kDotRadius = 22;
constexpr float kHeadRingWidth = 10;

constexpr float kPopSeconds = 0.3f;
constexpr float kLongestPopDelay = 0.3f;
constexpr float kTintSeconds = 0.15f;
constexpr float kRippleStagger = 0.01f;
constexpr float kRippleSeconds = 0.18f;
constexpr float kRippleScale = 0.7f;

constexpr float kFingerDelay = 0.5f;
constexpr float kFingerSeconds = 4;

constexpr float kLowestPitch = 0.5f;
constexpr float kHighestPitch = 3.8f;
constexpr float kPitchStep = 0.05f;
/// A quick swipe reports few positions, so the way between them is walked in steps this long.
constexpr float kDragStride = kCellSize / 8;

}  // namespace

Color GetDarkColor(Color color) {
  const auto darken = [](float channel) { return std::max(channel - kDarkening, 0.0f); };
  return {darken(color.r), darken(color.g), darken(color.b), color.a};
}

OneLineBlock::OneLineBlock() { SetSize(kCellSize, kCellSize); }

void OneLineBlock::Show(bool is_wall, Color face) {
  is_wall_ = is_wall;
  face_ = face;
  // A block that comes back from the pool must not go on with a tween from its last board.
  KillTweens();
  SetColor(face);
  // Each cell waits its own time, so the board pops in unevenly and is complete after 0.6 seconds
  // at the latest.
  const float delay = engine().random().Range(0.0f, kLongestPopDelay);
  ScaleTo(1, kPopSeconds).From(0).Eased(Ease::kOutBack).Delay(delay);
}

void OneLineBlock::Tint(Color face) {
  // The exchange stores the new target and compares it with the old one. ShowLine can therefore
  // call this for the whole board after every change, and only cells whose colour really differs
  // start a tween. Comparing with color() would fail halfway through a tween.
  if (is_wall_ || std::exchange(face_, face) == face) return;
  ColorTo(face, kTintSeconds);
}

void OneLineBlock::Ripple(float delay) {
  if (!is_wall_) return;
  // Ending a pop-in that is still running puts the scale at 1, which is the size the yoyo then
  // returns to.
  CompleteTweens();
  ScaleTo(kRippleScale, kRippleSeconds).Loops(2, Loop::kYoyo).Delay(delay);
}

void OneLineBlock::Draw(Canvas& canvas) const {
  // Half the gap on each side leaves a tile of 148 in a cell of 160, with 12 between neighbours.
  const Rect tile = bounds().Inset(kCellGap / 2);
  if (is_wall_) {
    canvas.FillRoundedRect(tile, kCellRadius, color());
    for (Vec2 arm : {Vec2{kWallCross, kWallCross}, Vec2{kWallCross, -kWallCross}}) {
      canvas.DrawLine(tile.centre() - arm, tile.centre() + arm, kWallCrossWidth, kWallCrossColor);
    }
    return;
  }
  // The darker tile goes first and the face, 10 shorter, over it, so the dark shows as a lip along
  // the bottom.
  canvas.FillRoundedRect(tile, kCellRadius, color().Darker(kLipShade));
  canvas.FillRoundedRect({tile.x, tile.y, tile.width, tile.height - kCellLip}, kCellRadius,
                         color());
}

// Members are built in the order of their declaration, and field_ has to come first because the
// pool, the stroke and the finger are all added to it.
OneLineGameplayControl::OneLineGameplayControl()
    : FitBox(kLargestScale),
      field_(Add({.name = "Board"})),
      pool_(field_.Add({.width = kFill, .height = kFill}), {.name = "Cell", .at = Vec2{}}),
      stroke_(field_.Add<Drawing>({.width = kFill, .height = kFill},
                                  [this](Canvas& canvas, Rect) { DrawLine(canvas); })),
      finger_(field_.Add<ui::Finger>({.name = "Finger", .at = Vec2{}})) {
  pool_.Preload(kPooledCells);
  field_.SetTouchRole(TouchRole::kArea);
  PointerHandlers& pointer = field_.pointer();
  pointer.on_press = [this](const PointerEvent& event) { Press(field_.ToLocal(event.position)); };
  pointer.on_drag = [this](const PointerEvent& event) { DragTo(field_.ToLocal(event.position)); };
  pointer.on_release = [this](const PointerEvent&) { Release(); };
  pointer.drag_threshold = 0;
  pointer.carried = false;
  Clear();
}

void OneLineGameplayControl::StartNewGame(const Level& level) {
  Clear();
  // The line has to exist before the cells are placed, since CentreOf takes the number of columns
  // from it.
  line_.emplace(level);
  line_color_ = engine().random().Pick(kLineColors);
  const Color wall_color = engine().random().Pick(kWallColors);
  field_.SetSize(level.columns * kCellSize, level.rows * kCellSize);
  for (int cell = 0; cell < level.cell_count(); ++cell) {
    // Blocks are added in cell order, so the index in blocks_ is the cell number that ShowLine and
    // CheckWin count on.
    OneLineBlock& block = *blocks_.emplace_back(&pool_.Spawn());
    block.SetName(fmt::format("block_{}_{}", cell / level.columns, cell % level.columns));
    block.SetPosition(CentreOf(cell));
    block.Show(!level.IsOpen(cell), level.IsOpen(cell) ? kCellColor : wall_color);
  }
  const auto grow = [this](float scale) {
    start_scale_ = scale;
    Redraw();
  };
  // The line stays invisible during the delay. It starts to grow at 0.3 seconds and ends at 0.6,
  // together with the last cell that can pop in.
  start_scale_ = 0;
  stroke_.Animate(0, 1, kPopSeconds, grow).Eased(Ease::kOutBack).Delay(kLongestPopDelay);
  ShowLine();
}

void OneLineGameplayControl::CreateLevelEditorBoard(int columns, int rows) {
  Level level{columns, rows, std::vector<int>(columns * rows)};
  // A path that names every cell makes every cell open. It is no real way through the board, as it
  // jumps at the end of each row.
  std::iota(level.path.begin(), level.path.end(), 0);
  StartNewGame(level);
  // This has to follow StartNewGame, whose call to Clear switches editing off.
  editing_ = true;
}

void OneLineGameplayControl::Clear() {
  for (OneLineBlock* block : blocks_) pool_.Despawn(*block);
  blocks_.clear();
  line_.reset();
  drag_.reset();
  editing_ = false;
  audio_pitch_ = kLowestPitch;
  stroke_.KillTweens();
  HideFinger();
}

void OneLineGameplayControl::Hint() {
  if (!line_ || IsWon()) return;
  line_->Hint();
  ShowLine();
  CheckWin();
}

// Needs a board, whose path it follows from the start cell. A round takes the same 4 seconds
// however long the path is.
void OneLineGameplayControl::ShowFinger() {
  std::vector<Vec2> way;
  for (int cell : line_->level().path) way.push_back(CentreOf(cell));
  finger_.SetActive(true);
  finger_.SetPosition(way.front());
  finger_.MoveAlong(way, kFingerSeconds).Eased(Ease::kLinear).Delay(kFingerDelay).Loops(kForever);
}

void OneLineGameplayControl::HideFinger() {
  finger_.KillTweens();
  finger_.SetActive(false);
}

void OneLineGameplayControl::Press(Vec2 point) {
  // The check of line_ comes first because CellAt reads the level from it.
  const std::optional<int> cell = line_ && !IsWon() ? CellAt(point) : std::nullopt;
  if (!cell) return;
  // In the editor a free cell becomes the new start and thereby the head, so the same press also
  // begins a drag. Pressing a covered cell keeps the line.
  if (editing_ && !line_->Covers(*cell)) line_->StartAt(*cell);
  if (*cell == line_->head()) drag_ = point;
  ShowLine();
}

void OneLineGameplayControl::DragTo(Vec2 point) {
  if (!drag_) return;
  const Vec2 from = *drag_;
  // No stride is longer than 20. A move of 50 gives 1 + 2 = 3 strides of about 16.7.
  const int strides = 1 + static_cast<int>(Distance(from, point) / kDragStride);
  // A win inside Enter resets drag_, and the loop must then stop before it reads it again.
  for (int stride = 1; stride <= strides && drag_; ++stride) {
    const std::optional<int> left = CellAt(*drag_);
    drag_ = Lerp(from, point, static_cast<float>(stride) / static_cast<float>(strides));
    if (const std::optional<int> cell = CellAt(*drag_); cell && cell != left) Enter(*cell);
  }
  Redraw();
}

void OneLineGameplayControl::Release() {
  // Without a drag, Tip puts the end of the line back on the centre of the head.
  drag_.reset();
  Redraw();
  if (!editing_) return;
  // The drawn line becomes the path of the logged level, so cells that it leaves out will be
  // walls.
  Log::Info("{}", Level{line_->level().columns, line_->level().rows, line_->cells()}.ToText());
}

void OneLineGameplayControl::Enter(int cell) {
  const Line::Change change = line_->Enter(cell);
  if (change == Line::Change::kNone) return;
  PlayPipePlaceAudio(change == Line::Change::kExtended ? kPitchStep : -kPitchStep);
  ShowLine();
  CheckWin();
}

// Runs after each change to the line in play. Once the board is won, Press and Hint refuse input
// and the drag is over, so the signal comes at most once per board.
void OneLineGameplayControl::CheckWin() {
  if (!IsWon()) return;
  drag_.reset();
  HideFinger();
  PlaySound("levelSuccess");
  for (int cell = 0; cell < Count(blocks_); ++cell) {
    // The delay grows with the cell number, so the walls bounce in a wave from the top left; cell
    // 30 waits 0.3 seconds.
    blocks_[cell]->Ripple(static_cast<float>(cell) * kRippleStagger);
  }
  won.Emit();
}

void OneLineGameplayControl::PlayPipePlaceAudio(float pitch_change) {
  // The sound uses the pitch from before the change: the first step plays at 0.5, the second at
  // 0.55. Taking a step back lowers the pitch for the next sound.
  PlaySound("PlacePipe", 1, audio_pitch_);
  audio_pitch_ = std::clamp(audio_pitch_ + pitch_change, kLowestPitch, kHighestPitch);
}

// With 5 columns, cell 7 is column 2 of row 1, and its centre is (400, 240).
Vec2 OneLineGameplayControl::CentreOf(int cell) const {
  const int columns = line_->level().columns;
  return (Vec2{cell % columns, cell / columns} + Vec2{0.5f, 0.5f}) * kCellSize;
}

std::optional<int> OneLineGameplayControl::CellAt(Vec2 point) const {
  const Level& level = line_->level();
  const Vec2 at = point / kCellSize;
  // Points off the board are refused before the casts, which would round -0.5 to 0 and so pick an
  // edge cell.
  if (!Rect::At({}, {level.columns, level.rows}).Contains(at)) return std::nullopt;
  return static_cast<int>(at.y) * level.columns + static_cast<int>(at.x);
}

void OneLineGameplayControl::ShowLine() {
  for (int cell = 0; cell < Count(blocks_); ++cell) {
    blocks_[cell]->Tint(line_->Covers(cell) ? line_color_.Lighter(kCoveredTint) : kCellColor);
  }
  Redraw();
}

// The line ends level with the finger, as far as it could really go that way: on towards a free
// neighbour, or back along itself. So it glides under the finger, and never jumps a whole cell.
Vec2 OneLineGameplayControl::Tip() const {
  const std::vector<int>& cells = line_->cells();
  const Vec2 head = CentreOf(line_->head());
  if (!drag_) return head;
  Vec2 tip = head;
  // Starting at 0 rules out the neighbours that lie away from the finger.
  float furthest = 0;
  for (int next : line_->level().NeighboursOf(line_->head())) {
    // The cell before the head is covered, so CanExtendTo refuses it, yet Enter accepts it as a
    // step back.
    const bool back = cells.size() > 1 && next == cells[cells.size() - 2];
    const Vec2 direction = (CentreOf(next) - head).Normalized();
    // The reach is the finger's distance from the head along this direction. With the finger 50
    // right and 30 down, right wins with 50 if the line may go there, otherwise down with 30. The
    // limit of half a cell is the border where Enter moves the head, and seen from the new head
    // the tip is at that same point.
    const float reach = std::min(Dot(*drag_ - head, direction), kCellSize / 2);
    if (reach <= furthest || !(back || line_->CanExtendTo(next))) continue;
    furthest = reach;
    tip = head + direction * reach;
  }
  return tip;
}

void OneLineGameplayControl::DrawLine(Canvas& canvas) const {
  if (!line_) return;
  std::vector<Vec2> points;
  for (int cell : line_->cells()) points.push_back(CentreOf(cell));
  const Vec2 tip = Tip();
  // A tip less than one cell from the cell before the head is on its way back, so the head's
  // centre is dropped; otherwise the line would run to the head and double back. A tip 30 back is
  // 130 away and drops it, while a tip 30 sideways is about 163 away and keeps it.
  const bool short_of_head =
      points.size() > 1 && Distance(points[points.size() - 2], tip) < kCellSize;
  if (short_of_head) points.pop_back();
  points.push_back(tip);

  const auto draw_body = [&](Color color) {
    canvas.StrokePolyline(points, kLineWidth * start_scale_, color);
    for (Vec2 end : {points.front(), points.back()}) {
      canvas.FillCircle(end, kEndRadius * start_scale_, color);
    }
  };
  // The dark body is drawn in place and the bright one 8 higher, which leaves a dark edge below
  // the line.
  draw_body(GetDarkColor(line_color_).Darker(kLipShade));
  for (Vec2& point : points) point += kLineLift;
  draw_body(line_color_);
  canvas.StrokePolyline(points, kCoreWidth * start_scale_, line_color_.Lighter(kCoveredTint));
  canvas.FillCircle(points.back(), kDotRadius * start_scale_, line_color_);
  canvas.StrokeCircle(points.back(), kDotRadius * start_scale_, kHeadRingWidth * start_scale_,
                      kWhite);
  canvas.FillCircle(points.front(), kDotRadius * start_scale_, kWhite);
}

}  // namespace nook::arcade::oneline
