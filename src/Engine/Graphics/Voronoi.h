#pragma once

#include "Engine/Core/Geometry.h"

#include <span>
#include <vector>

namespace Engine {

/// A piece of the border between two sites' cells, for placing things as far from the sites as can be.
struct VoronoiEdge {
    Vec2 start;
    Vec2 end;
};

/// The borders between the cells of `sites` within `bounds`; the rectangle's own sides are not among them. Repeated
/// sites count once. In site order, each edge once.
std::vector<VoronoiEdge> VoronoiEdges(std::span<const Vec2> sites, Rect bounds);

/// The ends of those edges, each point once, in edge order with start before end.
std::vector<Vec2> VoronoiVertices(std::span<const Vec2> sites, Rect bounds);

} // namespace Engine
