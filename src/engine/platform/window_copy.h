#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace nook {

/// Shows parts of a window's back buffer without a swap. Where the processor draws the window's
/// GL on X11, a swap leaves the back buffer undefined, so that every frame would have to be drawn
/// or copied whole; without swaps the back buffer keeps the last frame, and only what changed
/// needs drawing and showing.
class WindowCopy {
 public:
  /// Empty where the system offers no such copy, or a graphics card draws (which swaps in step
  /// with the display).
  static std::unique_ptr<WindowCopy> For(SDL_Window* window);

  /// The boxes, in pixels from the top left of a window `height` pixels high. What was drawn
  /// must have been flushed.
  void Show(const std::vector<PixelBox>& boxes, int height) const;

 private:
  // The system's types stay out of this header.
  WindowCopy(void* display, unsigned long window, void* copy)
      : display_(display), window_(window), copy_(copy) {}

  void* display_;
  unsigned long window_;
  void* copy_;
};

}  // namespace nook
