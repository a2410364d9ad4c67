#pragma once

#include "engine/graphics/atlas.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/picture.h"

namespace nook {

/// Draws a frame on black with no graphics card, by the same rules as one: pixels are sampled at
/// their centres, an edge belongs to just one of two triangles, and the atlas is filtered.
Picture Rasterize(const DrawList& list, const Atlas& atlas);
/// Draws again the part of a frame that lies in `box`, over a picture of the frame's size.
void RasterizeWithin(const DrawList& list, const Atlas& atlas, PixelBox box, Picture& target);

}  // namespace nook
