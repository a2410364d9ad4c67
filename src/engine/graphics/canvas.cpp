/*
 * Turns shapes given in local units into triangles in pixels, appended to one draw list. A shape
 * that may show is traced into the shared `path`; PaintedPath then makes coloured vertices of it
 * for a fill, while StrokePath maps it to pixels in place and hands it on as a line. Both
 * overwrite shared buffers, so one shape is finished before the next starts. A frame runs from
 * Begin through the drawing calls to Finish, and PushClip and PopClip first close the batch of
 * indices gathered under the old clip.
 */
#include "engine/graphics/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/graphics/canvas_state.h"
#include "engine/graphics/tessellate.h"

namespace nook {
namespace {

constexpr float kSamePoint = 0.05f;  // Pixels.
constexpr float kHairline = 4;       // Pixels up to which a rounded width would look uneven.
constexpr float kGapPerDash = 1;
constexpr float kMostDashes = 512;

// A stretch along one axis in pixels, moved onto whole pixels and at least one long.
std::pair<float, float> Snapped(float start, float length) {
  // Rounds the length by itself and keeps the middle in place, so a thin bar keeps its thickness
  // as it slides. A length of 2.6 gives 3 from 10.2 and from 10.6 alike, where rounding both ends
  // would give 3 and then 2.
  if (length < kHairline) {
    const float whole = std::max(1.0f, std::round(length));
    return {std::floor(start + (length - whole) / 2 + 0.5f), whole};
  }
  // Each end is rounded by its own position, so boxes that meet at 10.4 both end up at 10. Halves
  // go up for negative values too, unlike with std::round.
  const float from = std::floor(start + 0.5f);
  return {from, std::floor(start + length + 0.5f) - from};
}

Rect Snapped(Rect pixels) {
  const auto [x, width] = Snapped(pixels.x, pixels.width);
  const auto [y, height] = Snapped(pixels.y, pixels.height);
  return {x, y, width, height};
}

// Needs at least one point, since minmax of an empty range is undefined; callers test for that
// first.
Rect BoundsOf(std::span<const Vec2> points) {
  const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
  const auto [top, bottom] = std::ranges::minmax(points, {}, &Vec2::y);
  return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

Color ColorAt(const Paint& paint, Rect bounds, Vec2 point) {
  const Vec2 offset = point - bounds.origin();
  const float along = paint.horizontal ? offset.x / bounds.width : offset.y / bounds.height;
  // Each end lends its colour by its opacity, so that a fade to nothing does not pass through grey.
  const float alpha = Lerp(paint.from.a, paint.to.a, along);
  // From alpha 1 to 0.5, halfway along, alpha is 0.75 and the second colour weighs 0.5 * 0.5 /
  // 0.75, a third. If the second end is clear it weighs nothing, and the first colour just fades.
  return alpha > 0 ? Lerp(paint.from, paint.to, paint.to.a * along / alpha).WithAlpha(alpha)
                   : kClear;
}

// Cuts a closed path into dashes of about `dash`, a whole number of them so that the ends meet.
std::vector<std::vector<Vec2>> CutIntoDashes(std::vector<Vec2> path, float dash) {
  path.push_back(path.front());
  float perimeter = 0;
  for (std::size_t i = 1; i < path.size(); ++i) perimeter += Distance(path[i - 1], path[i]);
  // A perimeter of 100 with dashes of 6 holds 8.33 periods of 12, so it gets 8 periods of 12.5,
  // each half ink and half gap. The upper limit bounds the work for tiny dashes, the lower one
  // avoids a division by zero.
  const float period =
      perimeter / std::clamp(std::round(perimeter / (dash * (1 + kGapPerDash))), 1.0f, kMostDashes);
  const float inked = period / (1 + kGapPerDash);
  std::vector<std::vector<Vec2>> dashes{{path.front()}};
  bool pen_down = true;
  float remaining = inked;
  for (std::size_t i = 1; i < path.size(); ++i) {
    Vec2 at = path[i - 1];
    while (Distance(at, path[i]) > remaining) {
      at += (path[i] - at).Normalized() * remaining;
      // The cut point ends the current dash if the pen was down; otherwise it becomes the first
      // point of a new one.
      if (!pen_down) dashes.emplace_back();
      dashes.back().push_back(at);
      pen_down = !pen_down;
      remaining = pen_down ? inked : period - inked;
    }
    // What is left of a dash or gap carries over the corner, so a dash can bend round it.
    remaining -= Distance(at, path[i]);
    if (pen_down) dashes.back().push_back(path[i]);
  }
  return dashes;
}

}  // namespace

bool Canvas::State::Shows(Rect local) const {
  // A determinant that is zero, tiny, infinite or not a number is turned away here, so code after
  // this test can invert the transform.
  if (opacity <= 0 || local.empty() || !std::isnormal(transform.Determinant())) return false;
  const Rect box = transform.Apply(local).Inset(-1);
  const PixelBox clip = clips.back();
  return !clip.empty() && box.x < clip.right && box.right() > clip.left && box.y < clip.bottom &&
         box.bottom() > clip.top;
}

// Goes to pixels and back so that tracing can stay in local units. A turned or skewed rect has no
// edges along the pixel grid and is left as it is. Call it after Shows, which rules out a
// transform without an inverse.
Rect Canvas::State::OnWholePixels(Rect local) const {
  return upright() ? transform.Inverse().Apply(Snapped(transform.Apply(local))) : local;
}

void Canvas::State::TraceArc(Vec2 centre, float radius, float from, float sweep) {
  // For a quarter turn the two spokes add up to the corner of the square around the arc: with
  // radius 0.5 from 0 degrees, (0, -0.5) and (0.5, 0) lead up and to the right. A radius of 0
  // gives the exact corner of a rect.
  if (radius * scale < 1) {
    // Too small to be seen as round: its corner stands in for it.
    path.push_back(centre + Polar(from, radius) + Polar(from + sweep, radius));
    return;
  }
  const int steps = ArcSteps(radius * scale, sweep);
  const Affine turn = Affine::Rotation(sweep / steps);
  Vec2 spoke = Polar(from, radius);
  // Both ends are included, so a full circle repeats its first point; DropRepeatedPoints removes
  // it when the path is closed.
  for (int i = 0; i <= steps; ++i) {
    path.push_back(centre + spoke);
    spoke = turn.Apply(spoke);
  }
}

void Canvas::State::TraceRoundedRect(Rect rect, Corners corners, float inset) {
  rect = rect.Inset(inset);
  // An inset beyond half the rect leaves a negative size, and std::clamp must not get an upper
  // limit below its lower one.
  const float largest = std::max(0.0f, std::min(rect.width, rect.height) / 2);
  const auto trace = [&](float wanted, Vec2 corner, Vec2 inwards, float from) {
    const float radius = std::clamp(wanted - inset, 0.0f, largest);
    TraceArc(corner + inwards * radius, radius, from, 90);
  };
  path.clear();
  trace(corners.top_left, {rect.x, rect.y}, {1, 1}, 270);
  trace(corners.top_right, {rect.right(), rect.y}, {-1, 1}, 0);
  trace(corners.bottom_right, {rect.right(), rect.bottom()}, {-1, -1}, 90);
  trace(corners.bottom_left, {rect.x, rect.bottom()}, {1, -1}, 180);
}

// Distances are judged in pixels but measured in local units, so this must run before `path` is
// transformed. A repeated point would make an edge without a direction.
void Canvas::State::DropRepeatedPoints(bool closed) {
  const auto same = [this](Vec2 a, Vec2 b) { return Distance(a, b) * scale < kSamePoint; };
  path.erase(std::unique(path.begin(), path.end(), same), path.end());
  if (closed && path.size() > 1 && same(path.front(), path.back())) path.pop_back();
}

// The result views `outline` and holds until the next call. It matches `path` point for point
// after the repeated points are gone, which DrawSprite relies on to set atlas places.
std::span<Vertex> Canvas::State::PaintedPath(const Paint& paint, Rect bounds) {
  DropRepeatedPoints(true);
  const bool plain = paint.from == paint.to;
  const Pixel plain_color = Pixel::From(paint.from, opacity);
  outline.clear();
  for (Vec2 point : path) {
    const Pixel color = plain ? plain_color : Pixel::From(ColorAt(paint, bounds, point), opacity);
    outline.push_back({transform.Apply(point), color, {}});
  }
  return outline;
}

void Canvas::State::StrokePath(float width, Color color, bool closed) {
  DropRepeatedPoints(closed);
  for (Vec2& point : path) point = transform.Apply(point);
  // A line thinner than a pixel is drawn one pixel wide and that much fainter.
  const float pixels = width * std::sqrt(std::abs(transform.Determinant()));
  // The root of the determinant averages uneven scales: 4 by 1 counts as 2. At that scale a width
  // of 0.25 is half a pixel, so it is drawn 1 pixel wide at half the opacity.
  AddStroke(list, path, std::max(pixels, 1.0f),
            Pixel::From(color, opacity * std::min(pixels, 1.0f)), closed);
}

// Takes the indices added since the last batch and gives them the clip now on top, so it must run
// before the clips change. Without new indices it adds nothing.
void Canvas::State::FinishBatch() {
  const int first =
      list.batches.empty() ? 0 : list.batches.back().first_index + list.batches.back().index_count;
  const int count = static_cast<int>(list.indices.size()) - first;
  if (count > 0) list.batches.push_back({clips.back(), first, count});
}

Canvas::Canvas(Fonts& fonts) : state_(std::make_unique<State>(fonts)) {}

// Defined here because unique_ptr needs the complete State to delete it.
Canvas::~Canvas() = default;

void Canvas::Begin(int width, int height) {
  State& state = *state_;
  // Emptied between frames, since vertices already in a list point to places in the atlas.
  if (incomplete()) atlas().Clear();
  state.scales.NextFrame();
  state.list.width = width;
  state.list.height = height;
  state.list.vertices.clear();
  state.list.indices.clear();
  state.list.batches.clear();
  // This bottom clip stays for the whole frame, so `clips.back()` is always valid.
  state.clips = {{0, 0, width, height}};
  SetTransform({});
  SetOpacity(1);
}

// The list belongs to the canvas and is emptied by the next Begin.
const DrawList& Canvas::Finish() {
  state_->FinishBatch();
  return state_->list;
}

Atlas& Canvas::atlas() { return state_->glyphs.atlas(); }

bool Canvas::provisional() const { return state_->scales.any_changing(); }

bool Canvas::incomplete() const { return state_->glyphs.atlas().overflowed(); }

void Canvas::SetTransform(const Affine& local_to_pixels) {
  state_->transform = local_to_pixels;
  const Vec2 scale = local_to_pixels.Scale();
  // Kept in step with the transform, as arc steps and glyph sizes are worked out from it.
  state_->scale = std::max(scale.x, scale.y);
}

const Affine& Canvas::transform() const { return state_->transform; }

void Canvas::SetOpacity(float opacity) { state_->opacity = opacity; }

float Canvas::opacity() const { return state_->opacity; }

void Canvas::PushClip(Rect rect) {
  state_->FinishBatch();
  const PixelBox outer = state_->clips.back();
  const Rect box = transform().Apply(rect).Intersection(
      Rect::At({outer.left, outer.top}, {outer.width(), outer.height()}));
  const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
  state_->clips.push_back({whole(box.x), whole(box.y), whole(box.right()), whole(box.bottom())});
}

void Canvas::PopClip() {
  state_->FinishBatch();
  if (state_->clips.size() > 1) state_->clips.pop_back();
}

void Canvas::FillRect(Rect rect, Paint paint) { FillRoundedRect(rect, 0, paint); }

void Canvas::FillRoundedRect(Rect rect, Corners corners, Paint paint) {
  if (!state_->Shows(rect) || (paint.from.a <= 0 && paint.to.a <= 0)) return;
  // What is thinner than a pixel is drawn one pixel thick and that much fainter.
  const Vec2 pixels = rect.size() * transform().Scale();
  // Measured before snapping widens the rect to a whole pixel. A bar of 0.5 by 10 pixels gets half
  // its opacity, a dot of 0.5 by 0.5 a quarter.
  const float cover = std::min(pixels.x, 1.0f) * std::min(pixels.y, 1.0f);
  paint.from.a *= cover;
  paint.to.a *= cover;
  rect = state_->OnWholePixels(rect);
  state_->TraceRoundedRect(rect, corners, 0);
  AddFan(state_->list, state_->PaintedPath(paint, rect));
}

void Canvas::StrokeRoundedRect(Rect rect, Corners corners, float width, Color color, float dash) {
  if (!state_->Shows(rect) || width <= 0 || color.a <= 0) return;
  state_->TraceRoundedRect(state_->OnWholePixels(rect), corners, width / 2);
  if (dash <= 0) {
    state_->StrokePath(width, color, true);
    return;
  }
  // StrokePolyline overwrites `path` for each piece, which works because the dashes are cut from a
  // copy.
  for (const auto& piece : CutIntoDashes(state_->path, dash)) StrokePolyline(piece, width, color);
}

void Canvas::FillCircle(Vec2 centre, float radius, Paint paint) {
  const Rect bounds = Rect::At(centre, {}).Inset(-radius);
  if (!state_->Shows(bounds)) return;
  state_->path.clear();
  state_->TraceArc(centre, radius, 0, 360);
  AddFan(state_->list, state_->PaintedPath(paint, bounds));
}

void Canvas::StrokeCircle(Vec2 centre, float radius, float width, Color color) {
  StrokeArc(centre, radius, 0, 360, width, color);
}

void Canvas::FillSector(Vec2 centre, float radius, float from_degrees, float sweep_degrees,
                        Color color) {
  // A full turn has no straight sides, so the centre must not be part of its outline.
  if (std::abs(sweep_degrees) >= 360) {
    FillCircle(centre, radius, color);
    return;
  }
  const Rect bounds = Rect::At(centre, {}).Inset(-radius);
  if (!state_->Shows(bounds) || sweep_degrees == 0) return;
  state_->path = {centre};
  state_->TraceArc(centre, radius, from_degrees, sweep_degrees);
  AddFan(state_->list, state_->PaintedPath(color, bounds));
}

void Canvas::StrokeArc(Vec2 centre, float radius, float from_degrees, float sweep_degrees,
                       float width, Color color) {
  if (!state_->Shows(Rect::At(centre, {}).Inset(-radius - width)) || sweep_degrees == 0 ||
      width <= 0)
    return;
  state_->path.clear();
  // More than a full turn would run over itself.
  state_->TraceArc(centre, radius, from_degrees, std::clamp(sweep_degrees, -360.0f, 360.0f));
  state_->StrokePath(width, color, std::abs(sweep_degrees) >= 360);
}

void Canvas::FillPolygon(std::span<const Vec2> points, Paint paint) {
  if (points.empty()) return;
  const Rect bounds = BoundsOf(points);
  if (!state_->Shows(bounds)) return;
  state_->path.assign(points.begin(), points.end());
  AddPolygon(state_->list, state_->PaintedPath(paint, bounds));
}

void Canvas::StrokePolyline(std::span<const Vec2> points, float width, Color color, bool closed) {
  // The test for no points must come before BoundsOf. Growing the bounds also gives a level line,
  // which has no height, a box to test.
  if (points.empty() || width <= 0 || !state_->Shows(BoundsOf(points).Inset(-width))) return;
  state_->path.assign(points.begin(), points.end());
  state_->StrokePath(width, color, closed);
}

void Canvas::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
  const Vec2 ends[] = {from, to};
  StrokePolyline(ends, width, color);
}

}  // namespace nook
