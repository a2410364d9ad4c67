/*
 * Animates a tube and draws its contents. A pour runs as one coroutine on the source: it flies
 * over, leans, lets the liquid flow, frees the target and flies home. `units_` holds the real
 * contents and changes in one step when the flow ends, while `liquids_` is what Draw shows and
 * takes fractional values in between. The source draws the outflow up to its spout, and the target
 * draws the stream falling from there. Init must come first, since it sets the home to which each
 * flight returns.
 */
#include "arcade/watersort/holder.h"

#include "engine/engine.h"
#include "engine/graphics/canvas.h"
#include "engine/services/audio.h"
#include "engine/widgets/effects.h"
#include "engine/widgets/shapes.h"

namespace nook::arcade::watersort {
namespace {

/// Each colour has a symbol too, for players who cannot tell it from another.
struct LiquidLook {
  Color color;
  std::string_view symbol;
};

// Indexed by the colour numbers in the level files, so a new order would recolour existing levels,
// and a larger `kColorCount` needs more entries here.
constexpr std::array<LiquidLook, kColorCount> kLooks{{
    {Color::Hex(0xFF8A3C), "star"},
    {Color::Hex(0x35C3F0), "water_drop"},
    {Color::Hex(0xF7E24B), "bolt"},
    {Color::Hex(0xF56FBB), "favorite"},
    {Color::Hex(0x3FD98B), "eco"},
    {Color::Hex(0xE02B3F), "circle"},
    {Color::Hex(0xF6F3FF), "ac_unit"},
    {Color::Hex(0x2A6BFF), "anchor"},
    {Color::Hex(0x96592B), "pets"},
    {Color::Hex(0xB98CFF), "bedtime"},
    {Color::Hex(0x0B8560), "change_history"},
    {Color::Hex(0x8B96A5), "square"},
}};

constexpr float kLift = 64;
constexpr float kLiftSeconds = 1.0f / 8;
constexpr float kApproachSpeed = 1000;
// Caps the approach: 150 units take 0.15 seconds at full speed, but 500 take 0.2 instead of 0.5.
constexpr float kLongestApproach = 0.2f;
constexpr float kTiltSeconds = 0.5f;
constexpr float kFlowSeconds = 0.5f;
constexpr float kReturnSeconds = 1.0f / 6;
constexpr float kVolumePerUnit = 0.2f;
/// Where a tube waits, from the middle of the one it will pour into, on the side that it came from.
constexpr Vec2 kNearOffset{kTubeWidth * 1.5f, -kTubeHeight * 0.4f};
/// Where the spout of the pouring tube is held, in the coordinates of the tube below.
constexpr Vec2 kDeliveryPoint{0, kTubeTop - 64};

constexpr float kStreamWidth = 16;
/// The share of the flow in which the stream's head falls to the surface.
constexpr float kFallShare = 0.16f;
constexpr float kTailSeconds = 0.14f;
constexpr int kDroplets = 6;
constexpr float kDropletRadius = 7;
constexpr Vec2 kSplashReach{46, 52};
constexpr float kSplashesPerFlow = 2.5f;

constexpr float kSloshSeconds = 0.9f;
constexpr float kSloshSwings = 2.5f;
constexpr float kGentleSlosh = 5;
constexpr float kStrongSlosh = 11;

constexpr float kCorkDelay = 0.5f;
constexpr float kCorkDropSeconds = 0.25f;
constexpr float kCorkDropHeight = 110;
constexpr Vec2 kCorkSize{kTubeWidth - 14, 62};
constexpr float kCorkRadius = 16;
constexpr Color kCorkTop = Color::Hex(0xE6B57A);
constexpr Color kCorkBottom = Color::Hex(0xB57B3E);

constexpr float kGlassLine = 7;
constexpr float kRimOverhang = 8;
constexpr Color kGlassEdge = Color::Hex(0xE4E0FA);
constexpr Color kGlassBody = kWhite.WithAlpha(0.1f);
constexpr Color kGlassShine = kWhite.WithAlpha(0.22f);
constexpr Rect kShine{-kTubeWidth / 2 + 16, kTubeTop + 28, 11, kTubeHeight - 100};
constexpr float kShade = 0.13f;
constexpr float kSymbolSize = 50;
constexpr float kSymbolOpacity = 0.3f;
/// Symbols have faded out when the tube leans this far.
constexpr float kSymbolTilt = 12;

Paint PaintOf(int color) {
  return Paint::Horizontal(kLooks[color].color, kLooks[color].color.Darker(kShade));
}

// The sum is a float because a band holds part of a unit in the middle of a pour.
float CurrentTotal(const std::vector<LiquidData>& bands) {
  float units = 0;
  for (const LiquidData& band : bands) units += band.value;
  return units;
}

// The outline is open at the top. Its two ends are extended outwards and upwards, left at the
// front and right at the back, to form the lip of the glass.
void DrawGlass(Canvas& canvas) {
  canvas.FillRoundedRect(kShine, kShine.width / 2, kGlassShine);
  Outline edge = TubeOutline();
  edge.insert(edge.begin(), edge.front() - Vec2{kRimOverhang, kRimOverhang});
  edge.push_back(edge.back() + Vec2{kRimOverhang, -kRimOverhang});
  canvas.StrokePolyline(edge, kGlassLine, kGlassEdge);
}

Node& AddCork(Node& holder) {
  const Vec2 mouth = kHolderSize / 2 + Vec2{0, kTubeTop};
  auto& cork =
      holder.Add<Box>({.name = "Cork", .width = kCorkSize.x, .height = kCorkSize.y, .at = mouth},
                      kCorkTop, kCorkRadius);
  cork.SetGradient(kCorkBottom);
  cork.SetActive(false);
  return cork;
}

}  // namespace

Holder::Holder() : cork_(AddCork(*this)) { SetSize(kHolderSize.x, kHolderSize.y); }

// Call this when the tube stands in its final place, since the position at that moment becomes its
// home. Clearing `busy_` is what lets it take taps.
void Holder::Init(Tube units) {
  units_ = std::move(units);
  liquids_ = GetLiquidDatas(units_);
  home_ = position();
  busy_ = false;
  Slosh(kGentleSlosh);
}

void Holder::StartPending() {
  pending_ = true;
  BringToFront();
  Glide(home_ - Vec2{0, kLift}, kLiftSeconds);
  Slosh(kGentleSlosh);
  PlaySound("clear");
}

void Holder::ClearPending() {
  pending_ = false;
  Glide(home_, kLiftSeconds);
  Slosh(-kGentleSlosh);
}

// Both tubes are busy from the start, so no tap can change their contents before the flow ends.
// The target is freed as soon as the liquid has landed, before the callback, and may be used again
// while this tube is still flying home.
Step Holder::MoveAndTransferLiquid(Holder* target, Action on_liquid_transfer_complete) {
  pending_ = false;
  busy_ = target->busy_ = true;
  SetBlocksTaps(false);
  // If this tube was complete, a cork that is still waiting must not drop during the flight, and
  // one already in place must not block the mouth.
  corking_.Kill();
  cork_.SetActive(false);

  // A positive tilt means that the target is to the right, so this tube waits 1.5 tube widths to
  // the left of it, and the other way round.
  const float tilt = TiltTowards(*target);
  const Vec2 near = target->home_ + kNearOffset * Vec2{tilt > 0 ? -1 : 1, 1};
  co_await Glide(near, std::min(Distance(position(), near) / kApproachSpeed, kLongestApproach));
  // Turning the spout's offset by the tilt and subtracting it puts the spout, not the middle of
  // the tube, on the delivery point.
  co_await Lean(target->home_ + kDeliveryPoint - Spout(tilt).Rotated(tilt), tilt);
  co_await Transfer(target);
  target->busy_ = false;
  on_liquid_transfer_complete();

  co_await Lean(near, 0);
  co_await Glide(home_, kReturnSeconds);
  Slosh(kStrongSlosh);
  SetBlocksTaps(true);
  busy_ = false;
}

void Holder::PlayCompleteAnimation() {
  if (!IsComplete(units_)) return;
  PlaySparks(*this, cork_.WorldPosition(), kLooks[units_.front()].color);
  // The handle is kept so that a pour starting within this delay can call the cork off.
  corking_ = AfterReal(kCorkDelay, [this] { DropCork(); });
}

void Holder::DropCork() {
  cork_.SetActive(true);
  cork_.FadeTo(1, kCorkDropSeconds).From(0);
  cork_.MoveBy({0, -kCorkDropHeight}, kCorkDropSeconds).From().Eased(Ease::kInQuad).OnComplete([] {
    PlaySound("corkDrop");
  });
}

// Ends the move in progress first, so that a tube tapped again halfway turns round from where it
// is instead of being pulled two ways.
Tween Holder::Glide(Vec2 point, float seconds) {
  move_.Kill();
  move_ = MoveTo(point, seconds);
  return move_;
}

// The turn and the move share one duration and easing, so awaiting the returned move covers both.
Tween Holder::Lean(Vec2 point, float degrees) {
  RotateTo(degrees, kTiltSeconds).Eased(Ease::kInOutSine);
  return Glide(point, kTiltSeconds).Eased(Ease::kInOutSine);
}

float Holder::TiltTowards(const Holder& target) const {
  // Over a tube of its own column it leans from the middle of the board, and so stays on screen.
  const float from = home_.x == target.home_.x ? parent()->size().x / 2 : home_.x;
  // In a rack 1000 wide, a tube pouring into one of its own column at x = 200 counts as coming
  // from 500. It leans left and so waits on the right, nearer the middle.
  return target.home_.x > from ? kPourTilt : -kPourTilt;
}

// The source must not be empty, which the board ensures by starting a pour only when at least one
// unit can move. The amount taken here still holds at the end, since both tubes are busy until
// then.
Step Holder::Transfer(Holder* target) {
  const int amount = PourAmount(units_, target->units_);
  outflow_ = units_.back();
  target->stream_ = Stream{units_.back()};
  PlaySound("water", static_cast<float>(amount) * kVolumePerUnit);
  const auto show = [this, target, amount](float progress) { ShowFlow(*target, amount, progress); };
  const Tween flow = Animate(0, 1, kFlowSeconds, show).Eased(Ease::kLinear);
  co_await flow;

  engine().audio().Stop("water");
  Pour(units_, target->units_);
  liquids_ = GetLiquidDatas(units_);
  outflow_.reset();
  target->EndStream();
}

// Both pictures are rebuilt from the unchanged `units_` at each step, so rounding errors do not
// add up. With an amount of 2 at progress 0.5, one unit has moved: a source band of 3 shows 2, and
// a target band of 1 shows 2.
void Holder::ShowFlow(Holder& target, int amount, float progress) {
  const float moved = static_cast<float>(amount) * progress;
  liquids_ = GetLiquidDatas(units_);
  liquids_.back().value -= moved;
  target.liquids_ = GetLiquidDatas(target.units_);
  // An empty target has no band to grow, so it gets one of zero height in the poured colour.
  if (target.liquids_.empty()) target.liquids_.push_back({units_.back(), 0});
  target.liquids_.back().value += moved;
  // The head speeds up as it falls: at progress 0.08 it is a quarter of the way down, and at 0.16
  // it reaches the surface.
  target.stream_ = Stream{.color = units_.back(),
                          .head = Eased(Ease::kInQuad, std::min(progress / kFallShare, 1.0f)),
                          .splash = progress * kSplashesPerFlow};
  Redraw();
}

// Runs on the target after its units have changed. The tail then follows the head down before the
// stream is removed. Keep `kTailSeconds` below `kTiltSeconds`: the next pour into this tube leans
// that long before it sets `stream_`, so this ending cannot remove the new stream.
void Holder::EndStream() {
  liquids_ = GetLiquidDatas(units_);
  Slosh(kStrongSlosh);
  const auto fall = [this](float tail) { stream_->tail = tail; };
  Animate(0, 1, kTailSeconds, fall).Eased(Ease::kInQuad).OnComplete([this] { stream_.reset(); });
}

// A sine wave that fades out, starting and ending level. At progress 0.1 the sine is at its peak,
// so a gentle slosh of 5 degrees shows 4.5. The sign picks the side it swings to first. A running
// slosh is ended, since both would write `slosh_`.
void Holder::Slosh(float degrees) {
  sloshing_.Kill();
  sloshing_ = Animate(0, 1, kSloshSeconds, [this, degrees](float progress) {
    slosh_ = degrees * (1 - progress) * std::sin(2 * kPi * kSloshSwings * progress);
    Redraw();
  });
  sloshing_.Eased(Ease::kLinear);
}

// Drawing uses coordinates from the middle of the tube, while the node's own start at a corner.
// The order of the calls is the order of the layers, with the glass over the liquid.
void Holder::Draw(Canvas& canvas) const {
  const Affine box = canvas.transform();
  canvas.SetTransform(box * Affine::Translation(kHolderSize / 2));
  canvas.FillPolygon(TubeOutline(), kGlassBody);
  DrawStream(canvas);
  // The outflow runs along the wall, out from under whatever bands stay, and over the rim.
  DrawOutflow(canvas, kTubeBottom - kTubeWidth);
  DrawLiquid(canvas);
  DrawSymbols(canvas);
  DrawGlass(canvas);
  DrawOutflow(canvas, kTubeTop + kStreamWidth);
  canvas.SetTransform(box);
}

void Holder::DrawOutflow(Canvas& canvas, float from_y) const {
  if (!outflow_) return;
  const Vec2 spout = Spout(rotation());
  // Half the stream's width inwards from the spout: with the spout at x = 60 the line runs at 52,
  // so its outer edge touches 60.
  const float wall_x = spout.x - std::copysign(kStreamWidth / 2, spout.x);
  const std::array way{Vec2{wall_x, from_y}, Vec2{wall_x, kTubeTop + kStreamWidth / 2}, spout};
  canvas.StrokePolyline(way, kStreamWidth, kLooks[*outflow_].color);
}

void Holder::DrawLiquid(Canvas& canvas) const {
  const std::vector<Outline> outlines = LiquidOutlines(liquids_, rotation() + slosh_);
  // Each outline holds the bands below it too, so painting downwards leaves no seams.
  for (size_t band = liquids_.size(); band-- > 0;) {
    if (outlines[band].empty()) continue;
    canvas.FillPolygon(outlines[band], PaintOf(liquids_[band].groupId));
  }
}

void Holder::DrawSymbols(Canvas& canvas) const {
  // Fades evenly with the lean: 0.3 upright, 0.15 at 6 degrees and nothing from 12.
  const float opacity = kSymbolOpacity * (1 - std::abs(rotation()) / kSymbolTilt);
  if (opacity <= 0) return;
  float level = 0;
  for (const LiquidData& band : liquids_) {
    const LiquidLook& look = kLooks[band.groupId];
    const Color ink = (look.color.Lightness() > 0.5f ? kBlack : kWhite).WithAlpha(opacity);
    // Whole units alone get a symbol, so a band of 2.4 in the middle of a pour shows two. The
    // second unit of a band that starts at level 1 has its centre at 2.5.
    for (int unit = 1; unit <= band.value; ++unit) {
      const Vec2 centre{0, SurfaceY(level + unit - 0.5f)};
      canvas.DrawIcon(look.symbol, Rect::Around(centre, {kSymbolSize, kSymbolSize}), ink);
    }
    level += band.value;
  }
}

void Holder::DrawStream(Canvas& canvas) const {
  if (!stream_) return;
  const Color color = kLooks[stream_->color].color;
  // y grows downwards, so the smaller value is the higher one. In an empty tube the stream
  // therefore stops one stream width above the bottom instead of crossing the glass.
  const Vec2 surface{0, std::min(SurfaceY(CurrentTotal(liquids_)), kTubeBottom - kStreamWidth)};
  canvas.DrawLine(Lerp(kDeliveryPoint, surface, stream_->tail),
                  Lerp(kDeliveryPoint, surface, stream_->head), kStreamWidth, color);
  if (stream_->head < 1) return;
  for (int i = 0; i < kDroplets; ++i) {
    // The droplets share one cycle, each a sixth behind the next. At splash 0.75, droplet 3 is at
    // 1.25, which wraps to 0.25: about 12 units to the left and 37 up.
    const float flight = std::fmod(stream_->splash + static_cast<float>(i) / kDroplets, 1.0f);
    const Vec2 arc{i % 2 == 0 ? flight : -flight, -std::sin(flight * kPi)};
    canvas.FillCircle(surface + arc * kSplashReach, kDropletRadius * (1 - stream_->tail), color);
  }
}

}  // namespace nook::arcade::watersort
