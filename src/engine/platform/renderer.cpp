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
  ResetTextures();
  Log::Info("drawing {}", atlas_texture_ ? "on the graphics card" : "in memory");
}

Vec2 Renderer::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {std::max(width, 1), std::max(height, 1)};
}

void Renderer::Present(const DrawList& list, Atlas& atlas) {
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_RenderClear(renderer_.get());
  if (atlas_texture_) UploadChanges(atlas);
  if (atlas_texture_) {
    DrawOnCard(list);
  } else {
    DrawInMemory(list, atlas);
  }
  SDL_RenderPresent(renderer_.get());
}

void Renderer::ResetTextures() { MakeAtlasTexture(kFirstAtlasRows); }

void Renderer::MakeAtlasTexture(int rows) {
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

void Renderer::DrawOnCard(const DrawList& list) {
  const Vec2 to_texture{1.0f, static_cast<float>(Atlas::kSide) / atlas_rows_};
  uvs_.clear();
  for (const Vertex& vertex : list.vertices) uvs_.push_back(vertex.uv * to_texture);
  constexpr int kStride = sizeof(Vertex);
  for (const DrawList::Batch& batch : list.batches) {
    const SDL_Rect clip = ToSdl(batch.clip);
    const Vertex& first = list.vertices.front();
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    SDL_RenderGeometryRaw(renderer_.get(), atlas_texture_.get(), &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride,
                          &uvs_.front().x, sizeof(Vec2), static_cast<int>(list.vertices.size()),
                          &list.indices[batch.first_index], batch.index_count, sizeof(int));
  }
}

void Renderer::DrawInMemory(const DrawList& list, const Atlas& atlas) {
  const Picture picture = Rasterize(list, atlas);
  const Texture texture = NewTexture(picture.width, picture.height);
  SDL_UpdateTexture(texture.get(), nullptr, picture.pixels.data(), PitchOf(picture));
  SDL_RenderCopy(renderer_.get(), texture.get(), nullptr, nullptr);
}

}  // namespace nook
