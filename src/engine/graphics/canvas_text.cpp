/*
 * Draws text, icons, emoji and sprites as textured shapes whose pictures come from the glyph
 * cache's atlas. For text, icons and emoji, CanCopyPixels decides between two ways: a picture made
 * for the exact size and set on whole pixels, or one of a few stock sizes stretched through the
 * transform. That question also records the scale in ScaleHistory, which Canvas::Begin moves on by
 * one frame, so a scale that holds still is drawn exactly from its second frame. Sprites always
 * use stock sizes. A picture that the cache cannot give is left out.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/graphics/canvas_state.h"
#include "engine/graphics/fonts.h"
#include "engine/graphics/tessellate.h"

namespace nook {
namespace {

constexpr float kSmallestStockSize = 12;
constexpr float kStockSizesPerDoubling = 2;
constexpr float kLargestOutline = 384;        // Pixels; larger glyphs are stretched.
constexpr float kLargestShiftedOutline = 64;  // Above it, a part of a pixel is not noticed.
constexpr float kScaleTolerance = 1e-4f;
constexpr float kInlineEmojiAdvance = 1.245f;  // In parts of the text's size.
constexpr float kInlineEmojiWidth = 1.18f;
constexpr float kEmojiAspect = 136.0f / 128;

// The next of a few sizes that serve everything in between.
float StockSize(float pixels) {
  // Gives 12, 17, 24, 34, 48 and so on. For 20 pixels, log2(20 / 12) * 2 is 1.47, which goes up to
  // rung 2, or 24, so the picture is shrunk rather than enlarged. Anything below 12 gets 12.
  const float rung =
      std::ceil(std::log2(std::max(pixels / kSmallestStockSize, 1.0f)) * kStockSizesPerDoubling);
  return std::round(kSmallestStockSize * std::exp2(rung / kStockSizesPerDoubling));
}

Vec2 Rounded(Vec2 point) { return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)}; }

Vec2 SizeOf(const Atlas::Entry& entry) { return {entry.box.width(), entry.box.height()}; }

Vec2 CornerOf(const Atlas::Entry& entry) { return {entry.box.left, entry.box.top}; }

bool Holds(const std::vector<float>& scales, float scale) {
  return std::ranges::any_of(
      scales, [scale](float known) { return std::abs(known - scale) <= scale * kScaleTolerance; });
}

}  // namespace

// Must run once a frame: a second call would forget the scales of the frame before.
void ScaleHistory::NextFrame() {
  previous_.swap(current_);
  current_.clear();
  any_changing_ = false;
}

bool ScaleHistory::IsSteady(float scale) {
  // Recorded even when not steady, so that the same scale passes in the next frame.
  if (!Holds(current_, scale)) current_.push_back(scale);
  // With nothing to compare with, as in the first frame or after one that recorded no scale, the
  // scale counts as steady.
  const bool steady = previous_.empty() || Holds(previous_, scale);
  any_changing_ |= !steady;
  return steady;
}

bool Canvas::State::CanCopyPixels() {
  // The scale is asked about last, so turned, mirrored or unevenly stretched drawings are not
  // recorded. They could not be copied in the next frame either and must not keep `provisional`
  // true.
  return upright() && std::abs(transform.a - transform.d) <= scale * kScaleTolerance &&
         transform.a > 0 && scales.IsSteady(scale);
}

void Canvas::State::AddPicture(const Atlas::Entry& entry, const Affine& to_pixels, Rect place,
                               Pixel color) {
  // Half a texel of the clear margin is drawn too, or a turned picture would have hard edges.
  constexpr float kRim = 0.5f;
  const Vec2 size = SizeOf(entry);
  // Units of `place` to a texel. A picture 10 texels wide in a place 20 wide has a stretch of 2,
  // so its rim adds 1 unit on each side. Position and atlas place come from the same texel and
  // stay aligned.
  const Vec2 stretch{place.width / size.x, place.height / size.y};
  const auto corner = [&](float x, float y) {
    const Vec2 texel{x, y};
    return Vertex{to_pixels.Apply(place.origin() + texel * stretch), color,
                  (CornerOf(entry) + texel) / Atlas::kSide};
  };
  AddQuad(list, std::array{corner(-kRim, -kRim), corner(size.x + kRim, -kRim),
                           corner(size.x + kRim, size.y + kRim), corner(-kRim, size.y + kRim)});
}

void Canvas::State::AddOutlineGlyph(const TextLayout::Glyph& glyph, Vec2 origin, float size,
                                    Pixel color, bool exact) {
  const float pixels = size * scale;
  if (!exact || pixels > kLargestOutline) {
    // Above the largest outline even an exact glyph comes here and is enlarged.
    const float stock = std::min(StockSize(pixels), kLargestOutline);
    const Atlas::Entry* entry = glyphs.FindOutline(glyph.face, glyph.index, stock, 0);
    if (!entry || entry->box.empty()) return;
    // Turns the picture's texels into local units. Size 16 at scale 2 needs 32 pixels and takes
    // stock 34, so a texel is 16 / 34 of a unit.
    const float unit = size / stock;
    AddPicture(*entry, transform,
               Rect::At(origin + glyph.pen + entry->bearing * unit, SizeOf(*entry) * unit), color);
    return;
  }
  // The text as a whole moves by whole pixels, so a sliding text needs no new pictures.
  const float steps = pixels > kLargestShiftedOutline ? 1 : GlyphCache::kStepsPerPixel;
  // The pen is rounded to a step, then split into whole pixels and a shift. With 4 steps, 7.3
  // becomes 7.25: pixel 7, shift 1. Flooring keeps the shift positive for a pen left of the
  // origin: -0.25 is pixel -1, shift 3.
  const float x = std::round(glyph.pen.x * scale * steps) / steps;
  const Vec2 pen = Rounded(transform.Apply(origin + glyph.pen.WithX(0))) + Vec2{std::floor(x), 0};
  const int shift = static_cast<int>((x - std::floor(x)) * steps);
  const Atlas::Entry* entry = glyphs.FindOutline(glyph.face, glyph.index, pixels, shift);
  // The place is already in pixels, hence the identity transform. Glyphs without ink, such as
  // spaces, have an empty box.
  if (entry && !entry->box.empty())
    AddPicture(*entry, {}, Rect::At(pen + entry->bearing, SizeOf(*entry)), color);
}

void Canvas::State::AddEmoji(std::uint32_t glyph, Vec2 centre, float width, Pixel color,
                             bool exact) {
  const float pixels = width * scale;
  const Atlas::Entry* entry = glyphs.FindEmoji(glyph, exact ? pixels : StockSize(pixels));
  if (!entry || entry->box.empty()) return;
  const Vec2 size = SizeOf(*entry);
  // Copied only if the picture is less than a pixel narrower than wanted; otherwise it is
  // stretched to the full width.
  if (exact && pixels < size.x + 1) {
    AddPicture(*entry, {}, Rect::At(Rounded(transform.Apply(centre) - size / 2), size), color);
  } else {
    AddPicture(*entry, transform, Rect::Around(centre, size * (width / size.x)), color);
  }
}

void Canvas::DrawText(std::string_view text, Vec2 centre, float size, Color color) {
  const TextLayout layout = state_->fonts.Layout(text, {.size = size});
  DrawText(layout, centre - layout.size / 2, color);
}

void Canvas::DrawText(const TextLayout& layout, Vec2 top_left, Color color) {
  const float size = layout.font_size;
  // The box grows by the font size, since glyphs may reach beyond their layout.
  if (size <= 0 || color.a <= 0 || !state_->Shows(Rect::At(top_left, layout.size).Inset(-size)))
    return;
  // Asked once, so all glyphs of a text are drawn the same way.
  const bool exact = state_->CanCopyPixels();
  const float alpha = color.a * opacity();
  const Pixel plain = Pixel::From(color, opacity());
  for (const TextLayout::Glyph& glyph : layout.glyphs) {
    if (glyph.face == Face::kEmoji) {
      // The pen stands on the baseline, so the centre lies half an advance to the right and half a
      // capital's height up. At size 20 the emoji is 23.6 wide in an advance of 24.9. White keeps
      // its own colours, and the text gives it just its alpha.
      const Vec2 centre =
          top_left + glyph.pen + Vec2{kInlineEmojiAdvance, -kCapHeight} * (size / 2);
      state_->AddEmoji(glyph.index, centre, kInlineEmojiWidth * size, Pixel::From(kWhite, alpha),
                       exact);
    } else {
      state_->AddOutlineGlyph(glyph, top_left, size,
                              glyph.color ? Pixel::From(*glyph.color, alpha) : plain, exact);
    }
  }
}

void Canvas::DrawIcon(std::string_view name, Rect rect, Color color) {
  if (!state_->Shows(rect)) return;
  const std::uint32_t glyph = state_->fonts.GlyphOf(Face::kIcons, name);
  // Glyph 0 means that the font has no such icon.
  if (glyph == 0) return;
  // An icon fills a square of the font's size that stands on the baseline.
  const float size = std::min(rect.width, rect.height);
  // The lower left corner of the square: in a rect of 40 by 20 at the origin, the size is 20 and
  // the pen (10, 20).
  const Vec2 pen = rect.centre() + Vec2{-size, size} / 2;
  state_->AddOutlineGlyph({Face::kIcons, glyph, {}, {}}, pen, size, Pixel::From(color, opacity()),
                          state_->CanCopyPixels());
}

void Canvas::DrawEmoji(std::string_view text, Rect rect, Color tint) {
  if (!state_->Shows(rect)) return;
  const std::uint32_t glyph = state_->fonts.GlyphOf(Face::kEmoji, text);
  if (glyph == 0) {
    // Several emoji, or a sign that is none: set it as text.
    const TextLayout layout =
        state_->fonts.LayoutToFit(text, {.size = rect.height / kInlineEmojiWidth}, rect.size(), 0);
    DrawText(layout, rect.centre() - layout.size / 2, tint);
    return;
  }
  // Limits the width so that the height fits too: a rect of 40 by 32 gives 34 by 32.
  const float width = std::min(rect.width, rect.height * kEmojiAspect);
  state_->AddEmoji(glyph, rect.centre(), width, Pixel::From(tint, opacity()),
                   state_->CanCopyPixels());
}

void Canvas::DrawSprite(const Sprite& sprite, Rect rect, Color tint, std::span<const Vec2> region) {
  State& state = *state_;
  if (!state.Shows(rect)) return;
  const Atlas::Entry* entry = state.glyphs.FindSprite(sprite, StockSize(rect.width * state.scale));
  if (!entry || entry->box.empty()) return;
  if (region.empty()) {
    state.TraceRoundedRect(rect, 0, 0);
  } else {
    state.path.assign(region.begin(), region.end());
  }
  const std::span<Vertex> outline = state.PaintedPath(tint, rect);
  // From the middle of the first texel to that of the last, so that the margin never shows.
  const Vec2 stretch = (SizeOf(*entry) - Vec2{1, 1}) * Vec2{1 / rect.width, 1 / rect.height};
  // Runs after PaintedPath, which may drop points from `path`; only then do both share their
  // indices. Over 64 texels, the rect's edges map to 0.5 and 63.5.
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 texel = (state.path[i] - rect.origin()) * stretch + Vec2{0.5f, 0.5f};
    outline[i].uv = (CornerOf(*entry) + texel) / Atlas::kSide;
  }
  AddPolygon(state.list, outline);
}

}  // namespace nook
