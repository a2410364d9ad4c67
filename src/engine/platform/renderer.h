#pragma once

#include <SDL.h>

#include <vector>

#include "engine/graphics/atlas.h"
#include "engine/graphics/draw_list.h"
#include "engine/platform/owned.h"

namespace nook {

/// Shows frames in a window: through the graphics card, or drawn in memory where there is none.
class Renderer {
 public:
  /// Throws a std::runtime_error if nothing can draw into the window.
  explicit Renderer(SDL_Window* window);

  Vec2 PixelSize() const;
  /// Waits for the display's refresh where the system can.
  void Present(const DrawList& list, Atlas& atlas);
  /// For when the system has dropped the textures. The atlas must be cleared as well.
  void ResetTextures();

 private:
  using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

  Texture NewTexture(int width, int height) const;
  void MakeAtlasTexture(int rows);
  void UploadChanges(Atlas& atlas);
  void DrawOnCard(const DrawList& list);
  void DrawInMemory(const DrawList& list, const Atlas& atlas);

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  Texture atlas_texture_;  ///< Empty when drawing in memory.
  int atlas_rows_ = 0;
  /// The places of the frame's vertices in that texture.
  std::vector<Vec2> uvs_;
};

}  // namespace nook
