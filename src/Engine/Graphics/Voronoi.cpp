#include "Engine/Graphics/Voronoi.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kSame = 1e-6f;
/// Marks a side that comes from the rectangle rather than from a neighbour.
constexpr int kBorder = -1;

/// A corner of a cell and what bounds the side from it to the next corner: a site's index, or kBorder.
struct Corner {
    Vec2 point;
    int neighbour;
};

bool Same(Vec2 a, Vec2 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec2(kSame))); }

/// Keeps the part of `cell` nearer `site` than `other`, the new side marked with `neighbour`.
std::vector<Corner> Clip(const std::vector<Corner>& cell, Vec2 site, Vec2 other, int neighbour) {
    const Vec2 middle = (site + other) / 2.0f;
    const Vec2 away = other - site;
    const auto reach = [&](Vec2 point) { return glm::dot(point - middle, away); };
    std::vector<Corner> clipped;
    for (size_t i = 0; i < cell.size(); ++i) {
        const Corner& from = cell[i];
        const Vec2 to = cell[(i + 1) % cell.size()].point;
        const float fromReach = reach(from.point);
        const float toReach = reach(to);
        if (fromReach <= 0) clipped.push_back(from);
        if ((fromReach <= 0) == (toReach <= 0)) continue;
        const Vec2 crossing = from.point + (to - from.point) * (fromReach / (fromReach - toReach));
        // Leaving the kept side starts the new side; coming back continues the old one.
        clipped.push_back({crossing, fromReach <= 0 ? neighbour : from.neighbour});
    }
    return clipped;
}

} // namespace

std::vector<VoronoiEdge> VoronoiEdges(std::span<const Vec2> sites, Rect bounds) {
    const auto repeated = [&](size_t i) {
        return std::any_of(sites.begin(), sites.begin() + static_cast<ptrdiff_t>(i),
                           [&](Vec2 earlier) { return Same(earlier, sites[i]); });
    };
    const std::vector<Corner> rectangle{{bounds.Min(), kBorder},
                                        {{bounds.Max().x, bounds.y}, kBorder},
                                        {bounds.Max(), kBorder},
                                        {{bounds.x, bounds.Max().y}, kBorder}};
    std::vector<VoronoiEdge> edges;
    for (size_t i = 0; i < sites.size(); ++i) {
        if (repeated(i)) continue;
        std::vector<Corner> cell = rectangle;
        for (size_t j = 0; j < sites.size() && !cell.empty(); ++j) {
            if (j != i && !Same(sites[i], sites[j])) cell = Clip(cell, sites[i], sites[j], static_cast<int>(j));
        }
        // Each shared side is kept by the cell of the earlier site.
        for (size_t k = 0; k < cell.size(); ++k) {
            const Corner& corner = cell[k];
            const Vec2 next = cell[(k + 1) % cell.size()].point;
            if (corner.neighbour > static_cast<int>(i) && !Same(corner.point, next))
                edges.push_back({corner.point, next});
        }
    }
    return edges;
}

std::vector<Vec2> VoronoiVertices(std::span<const Vec2> sites, Rect bounds) {
    std::vector<Vec2> vertices;
    const auto add = [&](Vec2 point) {
        if (std::ranges::none_of(vertices, [&](Vec2 known) { return Same(known, point); })) vertices.push_back(point);
    };
    for (const VoronoiEdge& edge : VoronoiEdges(sites, bounds)) {
        add(edge.start);
        add(edge.end);
    }
    return vertices;
}

} // namespace Engine
