#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/picture.h"

namespace nook {

class Canvas;
class Engine;

/// Draws the engine's scene on the canvas, at the size of its window.
const DrawList& DrawFrame(Engine& engine, Canvas& canvas);

/// What the window shows now. It needs no display; platform/png.h saves it.
Picture CapturePicture(Engine& engine);

}  // namespace nook
