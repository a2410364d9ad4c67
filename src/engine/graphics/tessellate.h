#pragma once

#include <span>
#include <vector>

#include "engine/graphics/draw_list.h"

/// Outlines in pixels to triangles. Every edge fades out over one pixel, which makes it smooth.
namespace nook {

/// An outline that can be seen whole from its first point: a convex one, or a sector.
void AddFan(DrawList& list, std::span<const Vertex> outline);
/// Any outline that does not cross itself.
void AddPolygon(DrawList& list, std::span<const Vertex> outline);
/// A line with round caps and joins, in one strip, so that a see-through line is even.
void AddStroke(DrawList& list, std::span<const Vec2> points, float width, Pixel color, bool closed);
/// Four corners in order, with hard edges.
void AddQuad(DrawList& list, std::span<const Vertex, 4> corners);

/// How many straight pieces pass for an arc of that radius in pixels.
int ArcSteps(float radius, float sweep_degrees);

}  // namespace nook
