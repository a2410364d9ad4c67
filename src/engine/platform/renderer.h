#pragma once

#include <SDL.h>

#include <vector>

#include "engine/graphics/atlas.h"
#include "engine/graphics/damage.h"
#include "engine/graphics/draw_list.h"
#include "engine/platform/owned.h"
#include "engine/platform/window_copy.h"

namespace nook {

/// Shows frames in a window: through the graphics card, or drawn in memory where there is none.
/// It keeps the last frame, and draws a new one only where it differs, so that a small change
/// costs little however large the window.
class Renderer {
 public:
  /// Throws a std::runtime_error if nothing can draw into the window.
  explicit Renderer(SDL_Window* window);

  Vec2 PixelSize() const;
  /// Waits for the display's refresh where the system can. A check can have the frame read back,
  /// as it goes to the window, into `shown`.
  void Present(const DrawList& list, Atlas& atlas, Picture* shown = nullptr);
  /// For when the system has dropped the textures. The atlas must be cleared as well.
  void ResetTextures();
  /// For when the system has dropped what was drawn into textures: the next frame is drawn whole.
  void ForgetFrame() {
    damage_.Forget();
    frame_stale_ = true;
    window_stale_ = true;
  }
  /// For when the system may have lost what the window showed.
  void ShowWhole() { window_stale_ = true; }

 private:
  using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

  Texture NewTexture(int width, int height) const;
  void MakeAtlasTexture(int rows);
  void UploadChanges(Atlas& atlas);
  void ReadBack(Picture& shown) const;
  static bool IsWide(const std::vector<PixelBox>& damage, const DrawList& list);
  void FollowFrameSize(int width, int height);
  void PlaceInTexture(const DrawList& list);
  void DrawOnCard(const DrawList& list, const std::vector<PixelBox>& damage);
  void Redraw(const DrawList& list, const std::vector<PixelBox>& boxes);
  void DrawWithin(const DrawList& list, PixelBox box);
  void DrawInMemory(const DrawList& list, const Atlas& atlas, const std::vector<PixelBox>& damage);
  void DrawInWindow(const DrawList& list, const std::vector<PixelBox>& damage, Picture* shown);

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  Texture atlas_texture_;  ///< Empty when drawing in memory.
  int atlas_rows_ = 0;
  int atlas_clears_ = -1;
  /// The last frame, where the card can draw into a texture. Frames that change widely are drawn
  /// straight into the window instead, which leaves the texture stale.
  Texture frame_texture_;
  Vec2 frame_size_;
  bool keeps_frame_ = false;
  bool frame_stale_ = true;
  /// Where the window's back buffer keeps the last frame, as it does when the processor draws and
  /// no swap is made: frames are drawn into it where they change, and only that is shown.
  std::unique_ptr<WindowCopy> window_copy_;
  bool window_stale_ = true;
  /// The last frame, when drawing in memory.
  Picture memory_frame_;
  Texture memory_texture_;
  FrameDamage damage_;
  /// The places of the frame's vertices in that texture.
  std::vector<Vec2> uvs_;
  std::vector<int> indices_;
  std::vector<FrameDamage::Run> runs_;
};

}  // namespace nook
