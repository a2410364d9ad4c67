#include "engine/platform/renderer.h"

#include <bit>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/graphics/rasterizer.h"

namespace nook {
namespace {

static_assert(sizeof(Pixel) == sizeof(SDL_Color));

// The texture grows with the atlas: making all of it at once would delay the first frame.
constexpr int kFirstAtlasRows = 256;
// Past this share of the window, drawing all of it straight into the window costs less than
// drawing the damage into the kept frame and copying that out.
constexpr double kMostDamage = 0.6;

SDL_Rect ToSdl(PixelBox box) { return {box.left, box.top, box.width(), box.height()}; }

int PitchOf(const Picture& picture) { return picture.width * static_cast<int>(sizeof(Pixel)); }

SDL_BlendMode PremultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

Renderer::Renderer(SDL_Window* window)
    : renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) {
  if (!renderer_) throw std::runtime_error(fmt::format("cannot draw: {}", SDL_GetError()));
  keeps_frame_ = SDL_RenderTargetSupported(renderer_.get()) == SDL_TRUE;
  ResetTextures();
  if (atlas_texture_) window_copy_ = WindowCopy::For(window);
  Log::Info("drawing {}", !atlas_texture_ ? "in memory"
                          : window_copy_  ? "with the processor, in the window, where frames change"
                          : keeps_frame_  ? "on the graphics card, where frames change"
                                          : "on the graphics card");
}

Vec2 Renderer::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {std::max(width, 1), std::max(height, 1)};
}

void Renderer::Present(const DrawList& list, Atlas& atlas, Picture* shown) {
  if (std::exchange(atlas_clears_, atlas.clears()) != atlas.clears()) damage_.Forget();
  if (atlas_texture_) {
    UploadChanges(atlas);
    FollowFrameSize(list.width, list.height);
    PlaceInTexture(list);
  }
  const std::vector<PixelBox>& damage = damage_.Update(list);
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  if (!atlas_texture_) {
    DrawInMemory(list, atlas, damage);
  } else if (window_copy_) {
    return DrawInWindow(list, damage, shown);
  } else if (frame_texture_ && !IsWide(damage, list)) {
    DrawOnCard(list,
               frame_stale_ ? std::vector<PixelBox>{{0, 0, list.width, list.height}} : damage);
    frame_stale_ = false;
  } else {
    SDL_RenderClear(renderer_.get());
    DrawWithin(list, {0, 0, list.width, list.height});
    frame_stale_ = true;
  }
  if (shown != nullptr) ReadBack(*shown);
  SDL_RenderPresent(renderer_.get());
}

void Renderer::ReadBack(Picture& shown) const {
  const Vec2 size = PixelSize();
  shown = Picture::Blank(static_cast<int>(size.x), static_cast<int>(size.y));
  SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shown.pixels.data(),
                       PitchOf(shown));
  // The window may keep no alpha.
  for (Pixel& pixel : shown.pixels) pixel.a = 255;
}

bool Renderer::IsWide(const std::vector<PixelBox>& damage, const DrawList& list) {
  // The boxes do not overlap.
  double area = 0;
  for (const PixelBox& box : damage) area += static_cast<double>(box.width()) * box.height();
  return area > kMostDamage * list.width * list.height;
}

void Renderer::ResetTextures() {
  frame_texture_.reset();
  MakeAtlasTexture(kFirstAtlasRows);
}

void Renderer::MakeAtlasTexture(int rows) {
  // What was drawn before had its places in the atlas measured in the old height.
  damage_.Forget();
  atlas_texture_ = NewTexture(Atlas::kSide, rows);
  atlas_rows_ = rows;
  // SDL's own software renderer refuses this blending; it could not draw smooth edges either.
  if (SDL_SetTextureBlendMode(atlas_texture_.get(), PremultipliedBlending()) != 0) {
    atlas_texture_.reset();
    return;
  }
  SDL_SetTextureScaleMode(atlas_texture_.get(), SDL_ScaleModeLinear);
}

Renderer::Texture Renderer::NewTexture(int width, int height) const {
  return Texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                   SDL_TEXTUREACCESS_STATIC, width, height));
}

void Renderer::UploadChanges(Atlas& atlas) {
  const Picture& picture = atlas.picture();
  PixelBox changed = atlas.TakeChanges();
  if (picture.height > atlas_rows_) {
    MakeAtlasTexture(static_cast<int>(std::bit_ceil<unsigned>(picture.height)));
    changed = {0, 0, picture.width, picture.height};
  }
  if (changed.empty()) return;
  const SDL_Rect area = ToSdl(changed);
  SDL_UpdateTexture(atlas_texture_.get(), &area, &picture.at(area.x, area.y), PitchOf(picture));
}

void Renderer::FollowFrameSize(int width, int height) {
  const Vec2 size{width, height};
  if (!keeps_frame_ || (frame_texture_ && frame_size_ == size)) return;
  ForgetFrame();
  frame_size_ = size;
  frame_texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_TARGET, width, height));
  if (!frame_texture_) {
    // Then every frame is drawn whole, straight into the window.
    Log::Warning("cannot keep the frame in a texture: {}", SDL_GetError());
    keeps_frame_ = false;
    return;
  }
  SDL_SetTextureBlendMode(frame_texture_.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(frame_texture_.get(), SDL_ScaleModeNearest);
}

void Renderer::DrawOnCard(const DrawList& list, const std::vector<PixelBox>& damage) {
  SDL_Renderer* renderer = renderer_.get();
  if (!damage.empty()) {
    SDL_SetRenderTarget(renderer, frame_texture_.get());
    Redraw(list, damage);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
  }
  // The window may have been resized since this frame was laid out.
  if (PixelSize() != frame_size_) SDL_RenderClear(renderer);
  const SDL_Rect place{0, 0, list.width, list.height};
  SDL_RenderCopy(renderer, frame_texture_.get(), nullptr, &place);
}

// Into the back buffer, which keeps what it was given as long as it is not swapped. A frame that
// changes widely is swapped out as usual, which costs less than copying it, and leaves the back
// buffer to be drawn whole again.
void Renderer::DrawInWindow(const DrawList& list, const std::vector<PixelBox>& damage,
                            Picture* shown) {
  SDL_Renderer* renderer = renderer_.get();
  const Vec2 pixels = PixelSize();
  const bool wide = pixels != Vec2{list.width, list.height} || IsWide(damage, list);
  const bool whole = wide || window_stale_;
  if (whole) {
    SDL_RenderClear(renderer);
    DrawWithin(list, {0, 0, list.width, list.height});
  } else {
    Redraw(list, damage);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  if (shown != nullptr) ReadBack(*shown);
  window_stale_ = wide;
  if (wide) {
    SDL_RenderPresent(renderer);
    return;
  }
  SDL_RenderFlush(renderer);
  const int width = static_cast<int>(pixels.x);
  const int height = static_cast<int>(pixels.y);
  window_copy_->Show(whole ? std::vector<PixelBox>{{0, 0, width, height}} : damage, height);
}

void Renderer::PlaceInTexture(const DrawList& list) {
  const Vec2 to_texture{1.0f, static_cast<float>(Atlas::kSide) / atlas_rows_};
  uvs_.clear();
  for (const Vertex& vertex : list.vertices) uvs_.push_back(vertex.uv * to_texture);
}

// Clears the boxes of what the target holds, and draws the frame within them.
void Renderer::Redraw(const DrawList& list, const std::vector<PixelBox>& boxes) {
  SDL_Renderer* renderer = renderer_.get();
  // A fill stands in for a clear, which would ignore the clip.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  for (const PixelBox& box : boxes) {
    const SDL_Rect area = ToSdl(box);
    SDL_RenderSetClipRect(renderer, &area);
    SDL_RenderFillRect(renderer, &area);
    DrawWithin(list, box);
  }
}

// Draws the triangles that reach into `box`, in their order, each within its clip and the box.
void Renderer::DrawWithin(const DrawList& list, PixelBox box) {
  if (list.vertices.empty()) return;
  damage_.Gather(list, box, indices_, runs_);
  constexpr int kStride = sizeof(Vertex);
  const Vertex& first = list.vertices.front();
  for (const FrameDamage::Run& run : runs_) {
    const SDL_Rect clip = ToSdl(list.batches[run.batch].clip.Within(box));
    if (clip.w <= 0 || clip.h <= 0) continue;
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    SDL_RenderGeometryRaw(renderer_.get(), atlas_texture_.get(), &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride,
                          &uvs_.front().x, sizeof(Vec2), static_cast<int>(list.vertices.size()),
                          &indices_[run.first], run.count, sizeof(int));
  }
}

void Renderer::DrawInMemory(const DrawList& list, const Atlas& atlas,
                            const std::vector<PixelBox>& damage) {
  if (memory_frame_.width != list.width || memory_frame_.height != list.height) {
    memory_frame_ = Picture::Blank(list.width, list.height, Pixel::From(kBlack));
    memory_texture_ = NewTexture(list.width, list.height);
  }
  for (const PixelBox& box : damage) {
    RasterizeWithin(list, atlas, box, memory_frame_);
    const SDL_Rect area = ToSdl(box);
    SDL_UpdateTexture(memory_texture_.get(), &area, &memory_frame_.at(area.x, area.y),
                      PitchOf(memory_frame_));
  }
  SDL_RenderClear(renderer_.get());
  SDL_RenderCopy(renderer_.get(), memory_texture_.get(), nullptr, nullptr);
}

}  // namespace nook
